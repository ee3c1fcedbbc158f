#pragma once

#include "game/event/features/quests/EventQuestBook.h"
#include "game/progression/quests/QuestWindows.h"

namespace game {

class EventQuest;
class EventLevelComplete;
class EventBuildBufferedRewards;
class EventProcessBufferedRewards;
class TaskComplete;
struct EventPlayerSave;

/// The event's quest bookkeeping: it completes the state tables with every quest of the event,
/// queues the uncollected ones onto at most three cards, keeps the chests' pre-built contents,
/// and shows the current level's progress on the main game's quest band.
class EventQuestHandler : public engine::Component {
public:
    static inline engine::Instance<EventQuestHandler> eQuestHandler;

    EventQuestHandler(EventLevelComplete& levelComplete, TaskComplete& taskComplete,
                      EventBuildBufferedRewards& builder, EventProcessBufferedRewards& processor);

    // --- The states and the chests' contents ---
    EventPlayerSave& Save() const;
    /// The table that the document "EventQuestStates" mirrors: the save's own in the scene that
    /// made the save, else the one read from the document.
    EventQuests::StateTable& HandlerStates();
    EventQuests::RewardTable EventQuestRewards;
    /// Raised each time the contents have been read anew.
    engine::Event EventQuestRewardsParsed;
    /// Has the server's contents read again; the cards find theirs in `EventQuestRewards`.
    void ReadQuestRewards();
    bool initialized = false;
    bool questRewardsBuilt = false;

    // --- The level ---
    std::array<float, 4> GetLevelProgress();
    void UpdateProgress();
    void CheckLevelComplete() { UpdateProgress(); }

    // --- The recap and the current-task panel ---
    void SetQuestRecap(EventQuest& card);
    void CloseQuestRecap();
    void OpenCurrentTask(EventQuest& card);
    void CloseCurrentTask();
    /// A card is leaving the panel: wakes the loader if it waits for room.
    void CardGone();
    bool recapOpen = false;
    bool currentTaskOpen = false;

    EventLevelComplete& levelComplete;
    TaskComplete& taskComplete;
    EventBuildBufferedRewards& builder;
    EventProcessBufferedRewards& processor;
    QuestBand& band = Add<QuestBand>("EventQuestBand");
    /// What the level bar leaves free at its end for the event's countdown, in the view's units.
    static constexpr int countdownRoom = 184;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Init();
    engine::Routine ReadDocuments();
    void BuildQuestsStatus();
    void BuildQuestRewards();
    void GetQuestRewards();
    engine::Routine LoadQuest();
    void SpawnQuest(const EventQuests::EventQuestData& quest);
    void UpdateCurrentTask();
    void CurrentTaskCollect();
    /// Opens the chest of the card being collected and books it.
    void OpenQuestChest(EventQuest& card);

    QuestRecapWindow& questRecapWindow = Add<QuestRecapWindow>("eQuestRecap");
    CurrentTaskWindow& currentTaskWindow = Add<CurrentTaskWindow>("eCurrentTaskCanvas");

    EventQuests::StateTable documentStates;
    bool sharesSaveTable = false;
    std::string statesText;
    std::string rewardsText;
    bool documentsRead = false;
    std::vector<EventQuests::EventQuestData> QuestsToLoad;
    /// Deals the queued quests onto the cards; while the panel is full it waits for a card to go,
    /// so that a frame need not look at it.
    engine::RoutineHandle loader;
    bool loaderWaitsForRoom = false;
    engine::Handle<EventQuest> collectedQuest;
    engine::Handle<EventQuest> currentTaskScript;
};

} // namespace game
