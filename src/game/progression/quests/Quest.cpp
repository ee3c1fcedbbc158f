/*
 * Runs one quest card from its first appearance to its removal. The constructor fills the card
 * from the quest record; Start then acts on the state held in the save, polls progress ten times a
 * second and launches the routines for the chest and the hand. Completion swaps the active panel
 * for the completed one, whose button works only once the chest is prepared. Collecting opens the
 * handler's recap, and the card destroys itself when its state is found to be collected.
 */
#include "game/progression/quests/Quest.h"

#include "engine/Json.h"
#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/progression/quests/QuestStates.h"
#include "game/rewards/ProcessBufferedRewards.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/FTUEReborn.h"
#include "game/shell/TaskComplete.h"

namespace game {
namespace {

constexpr double refreshSeconds = 0.1;
constexpr double highlightSeconds = 5;

} // namespace

Quest::Quest(MagnorClasses::QuestData quest) : currentQuestdata(std::move(quest)) {
    questImage.SetSprite(QuestPicture(currentQuestdata));
    rewardImage.SetSprite(QuestChestPicture(currentQuestdata));
    localTexts = DescribeQuest(currentQuestdata);
    questDescriptionText.SetText(localTexts.shortDescription);
    questProgressText.SetText(currentQuestdata.Goal);
    progressSlider.SetActive(currentQuestdata.Type != "Automate" &&
                             currentQuestdata.Type != "Unlock");
    completedPanel.SetActive(false);
    questHighlight.SetActive(false);
    ftueHand.SetActive(false);

    activePanel.Clicked.Subscribe(this,
                                  [this] { engine::Find<QuestHandler>()->OpenCurrentTask(*this); });
    collectButton.Clicked.Subscribe(this, &Quest::CollectReward);
}

void Quest::Start() {
    // A fresh quest is activated and its progress reset before the subscriptions and the poll are
    // set up.
    SetState();
    SetSubscriptions();
    Every(refreshSeconds, [this] { UpdateProgress(); });
    StartRoutine(BuildReward(false));
    StartRoutine(CheckForRewards());
    StartRoutine(PlaceHand());
}

// Looks up with find, so that a missing level or id is not inserted into the save. The pointer
// leads into the save's table and is good only while that entry exists.
std::string* Quest::StoredState() const {
    QuestTable& states = *GameHandler::GH->PlayerSave->QuestStates;
    const auto level = states.find(currentQuestdata.Level);
    if (level == states.end()) {
        return nullptr;
    }
    const auto state = level->second.find(currentQuestdata.Id);
    return state == level->second.end() ? nullptr : &state->second;
}

void Quest::SetState() {
    std::string* state = StoredState();
    if (!state) {
        return;
    }
    // An active quest matches no branch: nothing has to be done for it here, since its progress is
    // polled.
    if (*state == QuestState::pre) {
        Activate(*state);
    } else if (*state == QuestState::completed) {
        QuestCompleted();
    } else if (*state == QuestState::collected) {
        QuestCollected();
    }
}

void Quest::Activate(std::string& state) {
    // The reference leads into the save, so this changes the stored state itself.
    state = QuestState::active;
    PlayFabController::PFC->QuestStartEvent(currentQuestdata);

    MagnorClasses::PlayerSave& save = *GameHandler::GH->PlayerSave;
    // Records, as JSON text, when the quest began and how much active play time there was by then.
    save.QuestStatData[save.PlayerLevel][currentQuestdata.Id] =
        engine::DumpJson({{"TimeStamp", engine::ToJson(GameHandler::GH->timeNowUTC)},
                          {"ActiveTimePlayed", engine::ToText(save.ActiveTimePlayed)}});
    ResetProgress(state);
}

void Quest::QuestCompleted() {
    // SetState can run again on a completed quest; the sound and the task-complete item must come
    // only once.
    if (runOnceTaskComplete) {
        return;
    }
    runOnceTaskComplete = true;
    AudioPlayer::questCompleteFX();
    // The chest name is the reward with "chest" added: a reward "rare" would give "rarechest".
    engine::Find<TaskComplete>()->BuildTaskCompleteItem(
        currentQuestdata.Type, localTexts.fullDescription, currentQuestdata.Reward + "chest",
        currentQuestdata.Goal);
    activePanel.SetActive(false);
    completedPanel.SetActive(true);
    OnRewardValidationChange();
}

void Quest::QuestCollected() {
    engine::Find<ProcessBufferedRewards>()->Append(PrebuiltKind::Quest, currentQuestdata.Id);
    // The handler counts the cards in its panel to see whether the level is done, so it looks
    // again a little later, when this card should be gone.
    engine::Find<QuestHandler>()->DelayedUpdateProgress();
    Destroy();
}

void Quest::CollectReward() {
    Collect("");
}

void Quest::CollectQuestCloud() {
    Collect("AAAAAAAAAAAAAA");
}

// The card's button and the current-task panel both end here and differ only in the container id
// passed on to the recap.
void Quest::Collect(std::string containerId) {
    QuestHandler& handler = *engine::Find<QuestHandler>();
    // Ignored while a recap is open or while the chest is not yet prepared.
    if (handler.recapOpen || rewardsList.empty()) {
        return;
    }
    // The texts are built before a goal of "1" is blanked, so they still see the full record.
    localTexts = DescribeQuest(currentQuestdata);
    if (currentQuestdata.Goal == "1") {
        currentQuestdata.Goal.clear();
    }
    handler.SetQuestRecap(*this, std::move(containerId));
}

void Quest::Highlight() {
    // A second call during the highlight is dropped; otherwise the first timer would end the
    // second highlight early.
    if (!questHighlight.IsActiveSelf()) {
        StartRoutine(HighlightRoutine());
    }
}

engine::Routine Quest::HighlightRoutine() {
    questHighlight.SetActive(true);
    co_await engine::Seconds{highlightSeconds};
    questHighlight.SetActive(false);
}

engine::Routine Quest::PlaceHand() {
    // Checks once a second, so the hand appears at the earliest one second after the start, and
    // only when the quest is completed and no FTUE step is open.
    do {
        co_await engine::Seconds{1};
    } while (!completedPanel.IsActiveSelf() || FTUEReborn::FTUEStepIsOpen());
    ftueHand.SetActive(true);
}

} // namespace game
