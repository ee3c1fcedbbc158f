#pragma once

#include "game/core/ProgressionRecords.h"
#include "game/core/QuestTable.h"
#include "game/progression/quests/QuestWindows.h"

#include <array>

namespace game {

class Quest;

/// Deals the level's quests onto cards, counts the collected ones against the level's target, and
/// restarts production when a new level begins.
class QuestHandler : public engine::Component {
public:
    QuestHandler();

    // --- The level's quests ---
    /// Rebuilds the level's list and gives its size.
    int GetQuestsThisLevelNew();
    void ReloadQuests();
    void SpawnQuest(const MagnorClasses::QuestData& quest);
    /// The cards on screen, from the left.
    std::vector<Quest*> Cards() const;
    void DestroyActiveQuests();

    // --- Progress through the level ---
    const std::array<float, 4>& GetLevelProgress();
    void UpdateProgress();
    /// Once a collected card is gone.
    void DelayedUpdateProgress();

    // --- Ending a level ---
    /// The early button gives way to a card that still waits to be collected.
    void LevelCompletedCollect(bool isEarly);
    /// Puts workers, resources and lines back to a level's start.
    void ResetPlayerProgress(bool isNoMore);

    // --- The recap and the current-task panel ---
    void SetQuestRecap(Quest& card, std::string containerId);
    void CloseQuestRecap();
    void OpenCurrentTask(Quest& card);
    void CloseCurrentTask();

    /// Quests collected, quests of the level, collected over the target, the target.
    std::array<float, 4> levelProgress{};
    /// Raised when `GetLevelProgress` found the level's progress changed.
    engine::Event LevelProgressChanged;
    /// The level as of the last list or progress.
    int playerLevel = 0;
    /// Every quest has its entry among the prepared chests.
    bool questRewardsChecked = false;
    /// The player has finished the last level: production stands still.
    bool NoContent = false;
    bool recapOpen = false;
    bool currentTaskOpen = false;
    /// The card whose chest is being opened.
    engine::Handle<Quest> collectedQuest;

    QuestBand& band;
    /// Covers the buildings' lines while it is active.
    ui::Window& businessAreaBlocker;

protected:
    void Start() override;

private:
    engine::Routine MainQuestLoop();
    void MainQuestHandlerLoop();
    void BuildQuestsStatus();
    void BuildQuestRewards();
    void LoadQuest();

    /// False when no line had any.
    bool CollectLineCash();
    engine::Routine CashCollectionCountdown();
    void OpenLevelComplete();
    void CloseQuestBlocker();
    void LevelCompleteLoop();
    void DisableProgress();

    void UpdateCurrentTask();
    void CurrentTaskCollect();

    QuestRecapWindow& questRecapWindow = Add<QuestRecapWindow>("QuestRecap");
    CurrentTaskWindow& currentTaskWindow = Add<CurrentTaskWindow>("CurrentTask");
    ui::Window& levelCompleteDiag =
        Add<ui::Window>("LevelCompleteDiag", "progression/LevelCompleteDiag", ui::Layer::Popup);

    std::vector<MagnorClasses::QuestData> currentQuestsList;
    bool newLevel = false;
    /// From the press of a level-complete button to the new level; no card is dealt meanwhile.
    bool levelCompleteSequence = false;
    std::string recapContainerId;
    engine::Handle<Quest> currentTaskScript;
};

} // namespace game
