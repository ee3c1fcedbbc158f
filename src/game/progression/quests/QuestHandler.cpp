/*
 * Keeps the main quest band in step with the save. After loading, it fits the save's quest table
 * to the definitions, then loops five times a second, adding at most one card per pass while there
 * is room and quests remain. Quest states in the save are the source for progress; the cards carry
 * their own copies of the quest records. The same progress figures fill the bar and decide whether
 * the level may be ended early or in full.
 */
#include "game/progression/quests/QuestHandler.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestStates.h"
#include "game/shell/MainScreen.h"
#include "game/shell/UIHandler.h"

namespace game {
namespace {

constexpr double loopSeconds = 0.2;
constexpr double delayedProgressSeconds = 0.3;
/// Beyond this level the save forgets all but the last finished levels.
constexpr int lastUnprunedLevel = 5;
constexpr int finishedLevelsKept = 2;

// Null when the save's table has no entry for the player's level, which the loop takes as a level
// without quests. The pointer leads into the save.
const LevelQuestStates* StatesOfLevel() {
    const MagnorClasses::PlayerSave& save = *GameHandler::GH->PlayerSave;
    const auto found = save.QuestStates->find(save.PlayerLevel);
    return found == save.QuestStates->end() ? nullptr : &found->second;
}

const QuestDefinitions& Definitions() {
    return PlayFabController::PFC->Quests();
}

} // namespace

QuestHandler::QuestHandler()
    : band(engine::Find<MainScreen>()->mainQuestCanvas.Add<QuestBand>("QuestBand")),
      businessAreaBlocker(engine::Find<MainScreen>()->mainBusinessCanvas.Add<ui::Window>(
          "businessAreaBlocker", "progression/BusinessBlocker", ui::Layer::Bars)) {
    // These parts start hidden until something calls for them.
    for (engine::Node* hidden : std::initializer_list<engine::Node*>{
             &businessAreaBlocker, &band.levelCompleteAvailable, &band.levelCompletePanel,
             &band.questAreaBlocker, &band.collectingCashPanel, &band.noMoreContent,
             &currentTaskWindow.goButton}) {
        hidden->SetActive(false);
    }
    // True marks a level ended while quests are still open; the dialog's confirm button takes the
    // same path.
    band.earlyLevelCompleteButton.Clicked.Subscribe(this, [this] { LevelCompletedCollect(true); });
    band.fullLevelCompleteButton.Clicked.Subscribe(this, [this] { LevelCompletedCollect(false); });

    levelCompleteDiag.AddCloseButton([this] { levelCompleteDiag.SetEnabled(false); });
    levelCompleteDiag.Add<ui::Button>("confirmButton").Clicked.Subscribe(this, [this] {
        levelCompleteDiag.SetEnabled(false);
        LevelCompletedCollect(true);
    });

    UIHandler::Register(questRecapWindow, "Quest Recap");
    questRecapWindow.recapButton.Clicked.Subscribe(this, &QuestHandler::CloseQuestRecap);
    questRecapWindow.SetCloseButton(questRecapWindow.recapButton);

    UIHandler::Register(currentTaskWindow, "Quest Info");
    currentTaskWindow.AddCloseButton([this] { CloseCurrentTask(); });
    currentTaskWindow.currentTaskCollectButton.Clicked.Subscribe(this,
                                                                 &QuestHandler::CurrentTaskCollect);

    // Ahead of every other listener, so that they all find production already restarted.
    LevelComplete::OnLevelUp.Subscribe(this, &QuestHandler::CloseQuestBlocker);
    LevelComplete::OnLevelUp.Subscribe(this, &QuestHandler::LevelCompleteLoop);
}

void QuestHandler::Start() {
    StartRoutine(MainQuestLoop());
}

engine::Routine QuestHandler::MainQuestLoop() {
    // The steps below read the save and the quest definitions, so they wait until loading is
    // complete.
    while (!GameHandler::GH->loadingComplete) {
        co_await engine::NextFrame{};
    }
    // The table is fitted before the first pass, because the loop reads the player's level from
    // it.
    BuildQuestsStatus();
    BuildQuestRewards();
    while (true) {
        MainQuestHandlerLoop();
        if (currentTaskOpen) {
            UpdateCurrentTask();
        }
        co_await engine::Seconds{loopSeconds};
    }
}

void QuestHandler::BuildQuestsStatus() {
    MagnorClasses::PlayerSave& save = *GameHandler::GH->PlayerSave;
    FitQuestTable(*save.QuestStates, Definitions(), QuestState::pre);
    // Pruning begins at level 6. A card whose level has been dropped finds no stored state any
    // more.
    if (save.PlayerLevel > lastUnprunedLevel) {
        PruneDictionary(save.QuestStatData, save.PlayerLevel, finishedLevelsKept);
        PruneDictionary(*save.QuestStates, save.PlayerLevel, finishedLevelsKept);
    }
    UpdateProgress();
}

void QuestHandler::BuildQuestRewards() {
    const int added = FitQuestTable(GlobalVariables::QuestRewards(), Definitions(), "");
    if (added > 0 && !Definitions().contains(lastQuestLevel)) {
        PlayFabController::PFC->SetUserDataRewards();
    }
    questRewardsChecked = true;
}

void QuestHandler::MainQuestHandlerLoop() {
    if (!StatesOfLevel()) {
        // Looked up once to set NoContent; later passes then return without any work.
        if (!NoContent) {
            GetQuestsThisLevelNew();
        }
        return;
    }
    // The level's quests are read again after a level change, and also while the list is empty.
    if (newLevel || currentQuestsList.empty()) {
        GetQuestsThisLevelNew();
        newLevel = false;
    }
    const int shown = band.QuestPanel.ChildCount();
    // Collected plus shown cards must stay below the number of quests in the level: with 6 quests,
    // 4 collected and 2 shown, none is left to load. The count is compared with all quests, not
    // with the target needed to end the level.
    if (!levelCompleteSequence && shown < MaxQuestCards(playerLevel) &&
        levelProgress[0] + static_cast<float>(shown) < levelProgress[1]) {
        LoadQuest();
    }
}

// Rebuilds the list for the player's current level and returns its size; 0 means that the level
// has no definitions or that they are empty.
int QuestHandler::GetQuestsThisLevelNew() {
    playerLevel = GameHandler::GH->PlayerSave->PlayerLevel;
    currentQuestsList.clear();
    if (Definitions().contains(playerLevel)) {
        for (const auto& [id, definition] : Definitions().at(playerLevel)) {
            MagnorClasses::QuestData& quest = currentQuestsList.emplace_back(definition);
            // Id and level are taken from the table's keys, so they hold whatever the definition
            // itself contains.
            quest.Id = id;
            quest.Level = playerLevel;
        }
        NoContent = false;
    } else if (!NoContent) {
        // Set only on the change from content to none, so progress is disabled once and not on
        // every call.
        NoContent = true;
        DisableProgress();
    }
    band.noMoreContent.SetActive(NoContent);
    return static_cast<int>(currentQuestsList.size());
}

void QuestHandler::ReloadQuests() {
    GetQuestsThisLevelNew();
    band.mainProgressBar.SetValue(0);
}

void QuestHandler::LoadQuest() {
    const std::vector<Quest*> cards = Cards();
    // The callback tells NextQuestId which quests already have a card, so that none is shown
    // twice.
    const std::optional<int> next = NextQuestId(*StatesOfLevel(), [&cards](int id) {
        return std::ranges::any_of(
            cards, [id](const Quest* card) { return card->currentQuestdata.Id == id; });
    });
    // The id is optional: an empty one equals no quest's id, so the search reaches the end and
    // nothing is spawned.
    const auto quest = std::ranges::find(currentQuestsList, next, &MagnorClasses::QuestData::Id);
    if (quest != currentQuestsList.end()) {
        SpawnQuest(*quest);
    }
}

void QuestHandler::SpawnQuest(const MagnorClasses::QuestData& quest) {
    band.QuestPanel.Add<Quest>(fmt::format("QuestPrefab{}", quest.Id), quest);
    // A new card changes the panel's count, on which the choice between the early and the full
    // ending depends.
    UpdateProgress();
}

std::vector<Quest*> QuestHandler::Cards() const {
    return band.QuestPanel.FindAll<Quest>();
}

void QuestHandler::DestroyActiveQuests() {
    band.QuestPanel.DestroyChildren();
}

// Returns collected quests, all quests, the fraction of the target reached and the target, in that
// order; other methods rely on these positions.
const std::array<float, 4>& QuestHandler::GetLevelProgress() {
    playerLevel = GameHandler::GH->PlayerSave->PlayerLevel;
    float collected = 0;
    float quests = 0;
    if (const LevelQuestStates* states = StatesOfLevel()) {
        for (const auto& [id, state] : *states) {
            collected += state == QuestState::collected ? 1 : 0;
            quests += 1;
        }
    }
    // A level without its own entry uses the default target.
    const auto target = static_cast<float>(
        GlobalVariables::QuestsPerLevel().value_or(playerLevel, defaultQuestTarget));
    // With 3 collected and a target of 5 the fraction is 0.6. It can exceed 1, as a level may have
    // more quests than its target. Testing collected first keeps it at 0 when nothing is
    // collected, even with a target of 0.
    const std::array<float, 4> progress{collected, quests, collected > 0 ? collected / target : 0,
                                        target};
    // Stores the new figures and compares the old ones in one step, so the event is raised only on
    // a real change and listeners already find the new values.
    if (std::exchange(levelProgress, progress) != progress) {
        LevelProgressChanged.Raise();
    }
    return levelProgress;
}

void QuestHandler::UpdateProgress() {
    // Without states for the level, the band keeps what it last showed.
    if (!StatesOfLevel()) {
        return;
    }
    const auto [collected, quests, progress, target] = GetLevelProgress();
    band.mainProgressBar.SetValue(progress);
    band.progressText.SetText(fmt::format("{} / {}", collected, target));

    // Not offered again while the level-complete sequence is running.
    const bool canEnd = progress >= 1 && !levelCompleteSequence;
    // With a target of 5 and 8 quests, the early ending is offered from 5 collected; the full one
    // needs all 8 collected and no card left in the panel.
    const bool allDone = collected >= quests && band.QuestPanel.ChildCount() == 0;
    band.levelCompletePanel.SetActive(canEnd && allDone);
    band.levelCompleteAvailable.SetActive(canEnd && !allDone);
    // The progress text gives way to the early-ending offer.
    band.progressText.SetActive(!band.levelCompleteAvailable.IsActiveSelf());
}

void QuestHandler::DelayedUpdateProgress() {
    // The timer belongs to the handler and not to the card that asks for it, so it still fires
    // after that card has been destroyed.
    After(delayedProgressSeconds, [this] { UpdateProgress(); });
}

} // namespace game
