/*
 * Loads the event's quests and keeps their cards on screen. `Init` waits for the game, reads the
 * state and reward documents until that succeeds, seeds missing entries, and then starts a loader
 * that shows a few cards at a time. Cards read states from the event save and chest contents from
 * `EventQuestRewards`; a removed card wakes the loader and redraws the level bar. The steps of
 * `Init` depend on each other's results and must keep their order.
 */
#include "game/event/features/quests/EventQuestHandler.h"

#include "engine/Json.h"
#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/features/quests/EventLevelComplete.h"
#include "game/event/features/quests/EventQuest.h"
#include "game/progression/quests/QuestStates.h"
#include "platform/Localization.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

using namespace EventQuests;

// Pause after each spawned card before the next one is considered.
constexpr double spawnSeconds = 0.1;
/// A failed read of the quest documents is asked again after this pause, until it succeeds.
constexpr double rereadSeconds = 2;
/// More new quests than this at once, past the first level, means the states were lost.
constexpr int regeneratedReport = 10;

const std::vector<EventQuestData>& Quests() {
    return questBook->Quests;
}

} // namespace

EventQuestHandler::EventQuestHandler(EventLevelComplete& levelComplete, TaskComplete& taskComplete,
                                     EventBuildBufferedRewards& builder,
                                     EventProcessBufferedRewards& processor)
    : levelComplete(levelComplete), taskComplete(taskComplete), builder(builder),
      processor(processor) {
    for (engine::Node* hidden : std::initializer_list<engine::Node*>{
             &band.levelCompleteAvailable, &band.levelCompletePanel, &band.questAreaBlocker,
             &band.collectingCashPanel, &band.noMoreContent, &currentTaskWindow.goButton}) {
        hidden->SetActive(false);
    }
    questRecapWindow.recapButton.Clicked.Subscribe(this, &EventQuestHandler::CloseQuestRecap);
    questRecapWindow.SetCloseButton(questRecapWindow.recapButton);
    currentTaskWindow.AddCloseButton([this] { CloseCurrentTask(); });
    currentTaskWindow.currentTaskCollectButton.Clicked.Subscribe(
        this, &EventQuestHandler::CurrentTaskCollect);
    // A level-up before `Init` has finished does no harm, since `UpdateProgress` returns until the
    // states are built.
    levelComplete.OnLevelUp.Subscribe(this, &EventQuestHandler::UpdateProgress);
}

void EventQuestHandler::OnCreate() {
    // Cards reach the handler through this pointer when they are destroyed.
    eQuestHandler = this;
    // The event's countdown stands at the end of the level bar, beside its trophy, where it
    // covers no quest card's title.
    band.SetTrait("countdownRoom", countdownRoom);
    // The event save's write carries the handler's table as "EventQuestStates".
    EventGameHandler::eGameHandler->questStatesDocument = [self = engine::Handle(this)] {
        return self ? engine::ToJsonText(self->HandlerStates()) : std::string("{}");
    };
}

void EventQuestHandler::Start() {
    StartRoutine(Init());
}

void EventQuestHandler::Update() {
    if (initialized && currentTaskOpen) {
        UpdateCurrentTask();
    }
}

// Dereferences without a test, so it may be used just after the event save is loaded; `Init` waits
// for `loadingComplete` first.
EventPlayerSave& EventQuestHandler::Save() const {
    return *EventGameHandler::eGameHandler->eventPlayerSave;
}

// While the table is shared, progress made in the save goes out with the document too. Otherwise
// the document keeps its own table, as read and seeded.
StateTable& EventQuestHandler::HandlerStates() {
    return sharesSaveTable ? Save().QuestStates : documentStates;
}

engine::Routine EventQuestHandler::Init() {
    while (!EventGameHandler::eGameHandler->loadingComplete) {
        co_await engine::NextFrame{};
    }
    co_await ReadDocuments();
    BuildQuestsStatus();
    // Needs the seeded table: a quest without an entry would end its level in the queue.
    QuestsToLoad = EventQuests::QuestsToLoad(Save().QuestStates, Quests());
    // Both reward steps come before the loader, so the first card finds the table filled from what
    // was read.
    BuildQuestRewards();
    GetQuestRewards();
    loader = StartRoutine(LoadQuest());
    UpdateProgress();
}

/// The quests start only from what the backend holds, so a failed read is asked again.
engine::Routine EventQuestHandler::ReadDocuments() {
    while (!documentsRead) {
        // The callbacks write to this local by reference, so the routine has to stay in this round
        // until one of them has run.
        bool answered = false;
        platform::Backend().GetPlayerData(
            this, {"EventQuestStates", "EventQuestRewards"},
            [this, &answered](const platform::DataResult& result) {
                // A missing key and the text "null" both become an empty text, which later code
                // takes as nothing stored yet.
                const auto text = [&result](const char* key) {
                    const auto found = result.data.find(key);
                    return found == result.data.end() || found->second == "null" ? std::string()
                                                                                 : found->second;
                };
                statesText = text("EventQuestStates");
                rewardsText = text("EventQuestRewards");
                documentsRead = true;
                answered = true;
            },
            [&answered](const platform::BackendError& error) {
                engine::LogWarning("Event quest documents: " + error.message);
                answered = true;
            });
        while (!answered) {
            co_await engine::NextFrame{};
        }
        if (!documentsRead) {
            co_await engine::Seconds{rereadSeconds};
        }
    }
}

void EventQuestHandler::BuildQuestsStatus() {
    EventPlayerSave& save = Save();
    try {
        // An empty document gives an empty table. If parsing throws, the assignment does not
        // happen and the seeding below fills whatever is missing.
        documentStates =
            statesText.empty() ? StateTable{} : engine::FromJsonText<StateTable>(statesText);
    } catch (const engine::JsonError& error) {
        engine::LogError(std::string("EventQuestStates: ") + error.what());
    }
    int added = SeedStates(documentStates, Quests(), std::string(QuestState::pre));
    const auto report = [&save, &added] {
        // A new player on level 1 seeds the whole book without a report, while 12 new entries on
        // level 3 are reported.
        if (save.PlayerLevel > 1 && added > regeneratedReport) {
            PlayFabController::PFC->SendErrorToDiscord(
                fmt::format("Player on level {} regenerated {} quests.", save.PlayerLevel, added),
                "Event Build Quests");
        }
    };
    report();
    // The scene that made the save shares one table between the save and the document.
    if (!save.QuestStatesCopied) {
        // Done once per save: the flag is stored with it, so later runs keep the save's own table,
        // which holds the progress.
        save.QuestStates = documentStates;
        sharesSaveTable = true;
        save.QuestStatesCopied = true;
    }
    // A table kept from an earlier run can lack quests that the book has since gained. The counts
    // add up: 6 missing in the document and 6 in the save make 12, which passes the limit of 10.
    added += SeedStates(save.QuestStates, Quests(), std::string(QuestState::pre));
    report();
    // From here on `Update` and `UpdateProgress` do their work.
    initialized = true;
}

void EventQuestHandler::BuildQuestRewards() {
    try {
        if (!rewardsText.empty()) {
            EventQuestRewards = engine::FromJsonText<RewardTable>(rewardsText);
        }
    } catch (const engine::JsonError& error) {
        engine::LogError(std::string("EventQuestRewards: ") + error.what());
    }
    // The empty entries go into a copy for the backend. The handler's own table gets them when the
    // document is read back after the write.
    RewardTable whole = EventQuestRewards;
    SeedStates(whole, Quests(), "");
    // The write may finish after the handler is gone, so the callback tests the handle before it
    // reads.
    const engine::Handle<EventQuestHandler> self = this;
    PlayFabController::PFC->WritePlayerData({{"EventQuestRewards", engine::ToJsonText(whole)}},
                                            [self] {
                                                if (self) {
                                                    self->ReadQuestRewards();
                                                }
                                            });
    // Set without waiting for the write: what the cards need is the table read above, and this
    // releases their `BuildReward`.
    questRewardsBuilt = true;
}

void EventQuestHandler::ReadQuestRewards() {
    platform::Backend().GetPlayerData(
        this, {"EventQuestRewards", "EventFreeChestRewards"},
        [this](const platform::DataResult& result) {
            const auto found = result.data.find("EventQuestRewards");
            // Without a usable answer the earlier text stays and is parsed again, so known
            // contents are not lost.
            if (found != result.data.end() && found->second != "null") {
                rewardsText = found->second;
            }
            GetQuestRewards();
        },
        [](const platform::BackendError& error) {
            engine::LogWarning("Rewards data error. ERROR: " + error.message);
        });
}

// Replaces the table as a whole, then tells the cards, which validate their chests against it.
// Empty or malformed text leaves the earlier table in place and raises nothing.
void EventQuestHandler::GetQuestRewards() {
    if (rewardsText.empty()) {
        engine::Log("Get quest rewards called but string empty.");
        return;
    }
    try {
        EventQuestRewards = engine::FromJsonText<RewardTable>(rewardsText);
    } catch (const engine::JsonError& error) {
        engine::LogError(std::string("EventQuestRewards: ") + error.what());
        return;
    }
    EventQuestRewardsParsed.Raise();
}

engine::Routine EventQuestHandler::LoadQuest() {
    while (!QuestsToLoad.empty()) {
        // After being woken the loop starts over and counts the children again, so a wake without
        // a free place just leads to another wait.
        if (band.QuestPanel.ChildCount() >= maxCards) {
            // Woken as a card goes, in the pass where a look in every frame would have found room.
            loaderWaitsForRoom = true;
            co_await engine::UntilWoken{};
            loaderWaitsForRoom = false;
            continue;
        }
        // The quest is passed by reference to the queue's front, so it must be erased after the
        // spawn, not before.
        SpawnQuest(QuestsToLoad.front());
        QuestsToLoad.erase(QuestsToLoad.begin());
        co_await engine::Seconds{spawnSeconds};
    }
}

void EventQuestHandler::SpawnQuest(const EventQuestData& quest) {
    auto& card = band.QuestPanel.Add<EventQuest>(fmt::format("QuestL{}Q{}", quest.Level, quest.Id),
                                                 quest, *this);
    // A reference into the save, so the assignment below changes the saved state at once.
    std::string& state = Save().QuestStates[quest.Level][quest.Id];
    // Just a quest not yet started gets a start record and a baseline. One that was already
    // running keeps both, so its progress and its duration survive a reload.
    if (state == QuestState::pre) {
        state = QuestState::active;
        // `ReportQuestProgress` reads this record back when the chest is collected; the field
        // names must match `QuestStart`.
        Save().QuestStatData[quest.Level][quest.Id] = engine::DumpJson(
            {{"TimeStamp", engine::ToJson(EventGameHandler::eGameHandler->timeNowUTC)},
             {"ActiveTimePlayed", engine::ToText(Save().ActiveTimePlayed)}});
        card.ResetProgress();
    }
}

void EventQuestHandler::CardGone() {
    // Only a wait for room is cut short: the pause between two cards keeps its length.
    if (loaderWaitsForRoom) {
        loader.Wake();
    }
}

std::array<float, 4> EventQuestHandler::GetLevelProgress() {
    return LevelProgress(Save().QuestStates, Save().PlayerLevel);
}

void EventQuestHandler::UpdateProgress() {
    if (!initialized) {
        return;
    }
    // Past the last level there are no quests to count, so the bar stays full and no further
    // level-up is made ready.
    if (Save().PlayerLevel >= finishedLevel) {
        band.SetTrait("segments", 0);
        band.mainProgressBar.SetValue(1);
        band.progressText.SetText(platform::Translate("Event Quests All Levels Complete"));
        return;
    }
    const auto progress = GetLevelProgress();
    // The dividers of the level bar, one between each two quests of the level.
    band.SetTrait("segments", static_cast<int>(progress[3]));
    // A level without quests gives 0 instead of a division by zero, and so cannot count as
    // complete below.
    const float share = progress[3] > 0 ? progress[0] / progress[3] : 0;
    // A chest of the next level collected early can push the count past the total: 6 of 5 shows "6
    // / 5" on a full bar, while 2 of 5 fills 0.4.
    band.mainProgressBar.SetValue(std::min(share, 1.0F));
    band.progressText.SetText(fmt::format("{} / {}", progress[0], progress[3]));
    // This just raises the flag; the level itself is raised by the level-up panel. The unclamped
    // share is tested, so a count above the total also qualifies.
    if (progress[3] > 0 && share >= 1) {
        levelComplete.levelCompleteReady = true;
    }
}

} // namespace game
