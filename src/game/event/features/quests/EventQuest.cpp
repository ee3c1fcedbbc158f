/*
 * Runs one quest card from load to removal. After loading, `Init` acts on the state text in the
 * event save, then starts a progress poll and `BuildReward`, which keeps asking the server until
 * the chest has readable contents. The saved text is the shared truth: other code changes it, and
 * `SetState` turns it into the completed or collected view. Collecting goes through the handler's
 * recap, and the card leaves once `SetState` reads the collected state.
 */
#include "game/event/features/quests/EventQuest.h"

#include "engine/Json.h"
#include "engine/Numbers.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/features/quests/EventLevelComplete.h"
#include "game/event/features/quests/EventQuestHandler.h"
#include "game/event/features/quests/EventQuestRewards.h"
#include "game/progression/quests/QuestStates.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/TaskComplete.h"

namespace game {
namespace {

/// Flags and the "Cards" counter move without an event of their own.
constexpr double refreshSeconds = 0.1;
/// Time for the contents to be read again after a build.
constexpr double rereadSeconds = 1;

} // namespace

// `texts` is built from the member `quest`, so `quest` must stay declared before `texts` in the
// class; members are initialized in that order.
EventQuest::EventQuest(EventQuests::EventQuestData definition, EventQuestHandler& owner)
    : quest(std::move(definition)), texts(EventQuests::DescribeEventQuest(quest)), handler(owner) {
    questImage.SetSprite(EventQuests::EventQuestPicture(quest));
    rewardImage.SetSprite(EventQuests::EventQuestChestPicture(quest));
    questDescriptionText.SetText(texts.shortDescription);
    questProgressText.SetText(quest.Goal);
    progressSlider.SetActive(quest.Type != "Automate" && quest.Type != "Unlock");
    completedPanel.SetActive(false);
    questHighlight.SetActive(false);
    ftueHand.SetActive(false);
    activePanel.Clicked.Subscribe(this, [this] { handler.OpenCurrentTask(*this); });
    collectButton.Clicked.Subscribe(this, &EventQuest::CollectReward);
}

void EventQuest::Start() {
    StartRoutine(Init());
}

engine::Routine EventQuest::Init() {
    const auto& root = EventGameHandler::eGameHandler;
    while (!root->loadingComplete && !root->businessesLoaded) {
        co_await engine::NextFrame{};
    }
    FollowKind();
    SetState();
    Every(refreshSeconds, [this] { UpdateProgress(); });
    // Runs beside the progress poll, so a quest can complete before its chest has contents; the
    // collect button then waits for them.
    StartRoutine(BuildReward(false));
    handler.levelComplete.OnLevelUp.Subscribe(this, &EventQuest::OnPlayerLevelUp);
    // The contents arrive with the read that follows the server's build.
    handler.EventQuestRewardsParsed.Subscribe(this, [this] {
        if (!collected) {
            ValidateReward();
        }
    });
}

void EventQuest::OnDestroy() {
    // The static pointer can be tested, the `handler` reference cannot. `CardGone` lets a waiting
    // loader fill the freed place.
    if (EventQuestHandler::eQuestHandler) {
        EventQuestHandler::eQuestHandler->CardGone();
        EventQuestHandler::eQuestHandler->UpdateProgress();
    }
}

// Points into the event save itself, so writing through the result changes the saved state. Null
// also when the level is there but lacks this quest's id.
std::string* EventQuest::StoredState() const {
    auto& states = handler.Save().QuestStates;
    const auto level = states.find(quest.Level);
    if (level == states.end() || !level->second.contains(quest.Id)) {
        return nullptr;
    }
    return &level->second.at(quest.Id);
}

void EventQuest::SetState() {
    std::string* state = StoredState();
    if (!state || collected) {
        return;
    }
    // The handler activates every quest before its card starts; one found "Pre" all the same is
    // made active here rather than asked again and again.
    if (*state == QuestState::pre) {
        *state = QuestState::active;
        // Rewrites the text behind `state` with its baseline. The comparisons below read the new
        // text, and "Active,1500" matches neither of them, so it goes on to `UpdateProgress`.
        ResetProgress();
    }
    if (*state == QuestState::completed) {
        QuestCompleted();
    } else if (*state == QuestState::collected) {
        QuestCollected();
    } else {
        UpdateProgress();
    }
}

// May run repeatedly for one card. The sound and the notice come once per card, so a quest loaded
// as already completed announces itself again.
void EventQuest::QuestCompleted() {
    if (!runOnceTaskComplete) {
        runOnceTaskComplete = true;
        AudioPlayer::questCompleteFX();
        handler.taskComplete.BuildTaskCompleteItem(quest.Type, texts.fullDescription,
                                                   quest.Reward + "chest", quest.Goal);
    }
    completed = true;
    progressSlider.SetValue(1);
    activePanel.SetActive(false);
    completedPanel.SetActive(true);
    // Must follow the activation of `completedPanel`: the button is updated just while that panel
    // is active, and the contents may have become valid long before.
    OnRewardValidationChange();
}

void EventQuest::QuestCollected() {
    // Collected is final: the grant is queued once, however often the state is read again.
    if (std::exchange(collected, true)) {
        return;
    }
    // `Destroy` comes last, as the steps before it still use the card.
    handler.processor.Append(quest.Level, quest.Id);
    handler.CheckLevelComplete();
    Destroy();
}

bool EventQuest::ValidateReward() {
    const auto level = handler.EventQuestRewards.find(quest.Level);
    // Cleared first, so a missing entry, an empty text or a parse error all end as an empty list,
    // which counts as not built and makes `BuildReward` ask again.
    rewardsList.clear();
    if (level != handler.EventQuestRewards.end() && level->second.contains(quest.Id)) {
        const std::string& text = level->second.at(quest.Id);
        try {
            if (!text.empty()) {
                rewardsList = engine::FromJsonText<std::vector<DisplayRewardModel>>(text);
            }
        } catch (const engine::JsonError& error) {
            engine::LogError(std::string("EventQuestRewards: ") + error.what());
        }
    }
    rewardsValid = !rewardsList.empty();
    OnRewardValidationChange();
    return rewardsValid;
}

void EventQuest::OnRewardValidationChange() {
    if (completedPanel.IsActiveSelf()) {
        collectButton.SetInteractable(rewardsValid);
    }
}

// Unforced, it accepts contents that are already there and asks for a build if there are none.
// Forced, after a level-up, it skips that check and asks at least once.
engine::Routine EventQuest::BuildReward(bool forced) {
    if (!forced) {
        // Before the handler has read its table, every chest would look unbuilt and be requested
        // needlessly.
        while (!handler.questRewardsBuilt) {
            co_await engine::NextFrame{};
        }
        if (ValidateReward()) {
            co_return;
        }
    }
    do {
        // Reset before the request, so an answer that comes during the call is not lost. The
        // answer's result is ignored; `ValidateReward` decides whether another round is needed.
        buildAnswered = false;
        handler.builder.CloudBuildBufferedReward(quest, this,
                                                 [this](bool) { buildAnswered = true; });
        while (!buildAnswered) {
            co_await engine::NextFrame{};
        }
        co_await engine::Seconds{rereadSeconds};
    } while (!ValidateReward());
}

void EventQuest::OnPlayerLevelUp() {
    if (!collected) {
        StartRoutine(BuildReward(true));
    }
}

void EventQuest::CollectReward() {
    if (!handler.recapOpen && rewardsValid && !collected && !chestHanded) {
        handler.SetQuestRecap(*this);
    }
}

void EventQuest::CollectQuestCloud() {
    CollectReward();
}

} // namespace game
