/*
 * Takes the player from a finished level to a fresh one. A press of a level-complete button clears
 * the cards, collects what the lines hold and opens the level-complete panel, at once or after a
 * countdown if there was cash. LevelCompleteLoop then resets production in the save, reloads the
 * quests and ends the sequence. The flag levelCompleteSequence spans all of this, so a second
 * press in between does nothing.
 */
#include "engine/World.h"
#include "engine/ui/WindowStack.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/production/BuildingPage.h"
#include "game/production/Business.h"
#include "game/production/BusinessCanvasController.h"
#include "game/production/BusinessHandler.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/progression/research/ResearchController.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/FTUEReborn.h"
#include "game/shell/UIHandler.h"

namespace game {
namespace {

// The shortest time the collecting panel stays up; an open window can lengthen it.
constexpr double cashCollectionSeconds = 3;
constexpr int productionBuildings = 3;
constexpr int startingWorkersCategory = 23;

void RestartLine(Business& line) {
    MagnorClasses::BusinessState& state = *line.BusinessState;
    // The units go first: while they are still high, any refresh earns their cash again.
    if (state.Id == 1) {
        state.CurrentUnits = 1;
    } else {
        // ResetPlayerProgress skips lines whose State is 0, so this line is left alone by later
        // resets until something raises it.
        state.State = 0;
        state.IsHidden = true;
        state.IsLocked = true;
        state.CurrentUnits = 0;
    }
    state.CashTrades = 0;
    state.CashToCollect = 0;
    state.CashCollected = 0;
    state.TradesCount = 0;
    line.UpdateUnitDisplay();
    line.GetBusinessState();
}

} // namespace

void QuestHandler::LevelCompletedCollect(bool isEarly) {
    if (UIHandler::UIH->CurrentOpenWindow != "Main" || levelCompleteSequence) {
        return;
    }
    // The tutorial is told even if an early press then stops at a waiting card.
    if (const auto& tutorial = engine::Find<FTUEReborn>()) {
        tutorial->levelCompleteCollected = true;
    }
    if (isEarly) {
        for (Quest* card : Cards()) {
            if (card->completedPanel.IsActiveSelf()) {
                card->Highlight();
                return;
            }
        }
    }
    // Raised before the cards go, since no card may be dealt into the emptied band until
    // LevelCompleteLoop lowers it.
    levelCompleteSequence = true;
    DestroyActiveQuests();
    UpdateProgress();
    if (CollectLineCash()) {
        StartRoutine(CashCollectionCountdown());
    } else {
        OpenLevelComplete();
    }
}

// Collects every line with cash and reports one total. Lines holding 10, 0 and 25 give a sum of 35
// from 2 lines.
bool QuestHandler::CollectLineCash() {
    double sum = 0;
    int lines = 0;
    for (const auto& line : engine::Find<BusinessHandler>()->Businesses) {
        if (line->BusinessState->CashToCollect <= 0) {
            continue;
        }
        // Runs once, ahead of the first collection, and not at all if no line has cash.
        if (lines++ == 0) {
            engine::Find<BusinessCanvasController>()->OnBudsClick(false);
        }
        // Added before the line is collected, so the sum does not depend on what OnCashCollect
        // leaves behind.
        sum += line->BusinessState->CashToCollect;
        line->OnCashCollect(true, true);
    }
    if (lines > 0) {
        engine::Log(fmt::format("Collected {} cash from {} lines", sum, lines));
        PlayFabController::PFC->CloudCollectCash(static_cast<float>(sum), "levelComplete");
    }
    return lines > 0;
}

engine::Routine QuestHandler::CashCollectionCountdown() {
    // This blocker outlasts the routine and is lowered by CloseQuestBlocker.
    band.questAreaBlocker.SetActive(true);
    band.collectingCashPanel.SetActive(true);
    co_await engine::Seconds{cashCollectionSeconds};
    // Whatever the player has opened meanwhile, a chest above all, is finished first.
    while (engine::Shared<ui::WindowStack>().Covering(band)) {
        co_await engine::NextFrame{};
    }
    band.collectingCashPanel.SetActive(false);
    OpenLevelComplete();
    for (int building = 0; building < productionBuildings; ++building) {
        engine::Find<BusinessCanvasController>()->Page(building).lines.ScrollTo(0);
    }
}

void QuestHandler::OpenLevelComplete() {
    engine::Find<LevelComplete>()->SetLevelCompletePanel();
    AudioPlayer::LevelCompleteFX();
}

void QuestHandler::CloseQuestBlocker() {
    band.questAreaBlocker.SetActive(false);
}

void QuestHandler::LevelCompleteLoop() {
    DestroyActiveQuests();
    ResetPlayerProgress(false);
    ReloadQuests();
    GameHandler::GH->GetServerTime(false);
    // Lowered only after the reset and the reload, so no card is dealt from the old list or
    // against the old units.
    levelCompleteSequence = false;
    UpdateProgress();
}

void QuestHandler::ResetPlayerProgress(bool isNoMore) {
    MagnorClasses::PlayerSave& save = *GameHandler::GH->PlayerSave;
    // A fraction of a worker is dropped: a total of 12.7 starts the level with 12.
    save.WorkerUnits = std::trunc(ResearchController::Total(startingWorkersCategory, 0));
    save.WorkersPerSecond = 0;
    save.ResourceAUnits = 0;
    save.ResourceBUnits = 0;
    save.ResourceCUnits = 0;
    for (const auto& line : engine::Find<BusinessHandler>()->Businesses) {
        if (line->BusinessState->State > 0) {
            RestartLine(*line);
        }
    }
    // Cleared after the lines, so anything their restart adds to these counters is wiped too.
    save.ResourceATrades = 0;
    save.ResourceBTrades = 0;
    save.ResourceCTrades = 0;
    save.ResourceACollected = 0;
    save.ResourceBCollected = 0;
    save.ResourceCCollected = 0;

    if (!isNoMore) {
        PlayFabController::PFC->LevelEvent(save.PlayerLevel, "Start", 0,
                                           GameHandler::GH->totalTimePlayed);
    }
    newLevel = true;
    band.progressText.SetActive(true);
}

// Uses the same reset as a new level, but passing true keeps the "Start" event from being sent.
void QuestHandler::DisableProgress() {
    businessAreaBlocker.SetActive(true);
    ResetPlayerProgress(true);
}

} // namespace game
