/*
 * Moves the tutorial of levels two and three along by polling: each pass compares the open window,
 * the recorded steps and the save, and opens or closes hints to match. Level two runs two threads
 * side by side, collecting workers and automating the Clones; the first worker hint waits while
 * the automation hint is up. Level three is a single chain through the upgrade windows, whose bool
 * members carry what happened from one pass to the next.
 */
#include "game/backend/PlayFabController.h"
#include "game/cards/ChainUpgrades.h"
#include "game/production/Business.h"
#include "game/production/WorkerDisplay.h"
#include "game/shell/FTUEReborn.h"

namespace game {

void FTUEReborn::LevelTwo() {
    if (!Has("LevelTwoReset") && WindowIs("Main")) {
        Show(levelTwoReset, "level_two_reset");
    }
    WorkerSteps();
    AutomateClonesSteps();
}

void FTUEReborn::WorkerSteps() {
    // Before the hints are closed for the very window that this step waits for.
    if (workersFTUEtwo.IsActiveSelf() && WindowIs("Worker Info")) {
        Report("workers_ftue_complete");
        Record("WorkersFTUETwo");
    }
    // Both hints belong to the main window, and the early return keeps the worker count below from
    // driving them anywhere else.
    if (!WindowIs("Main")) {
        workersFTUEone.SetActive(false);
        workersFTUEtwo.SetActive(false);
        return;
    }
    const int waiting = engine::Find<WorkerDisplay>()->WorkersToCollect(0);
    // The flag is exchanged last, so it is used up only on a pass that really opens the hint. One
    // waiting worker leaves it unset, two open the hint.
    if (Between("LevelTwoReset", "WorkersFTUEOne") && waiting >= 2 &&
        !automateClones.IsActiveSelf() && !std::exchange(workersOneShown, true)) {
        Show(workersFTUEone, "workers_ftue_one");
    }
    if (workersFTUEone.IsActiveSelf() && waiting == 0) {
        Record("WorkersFTUEOne");
        workersFTUEone.SetActive(false);
        Show(workersFTUEtwo, "workers_ftue_two");
    }
}

void FTUEReborn::AutomateClonesSteps() {
    const bool automated = businessA2->BusinessState->SpeedTier > 0;
    const bool due = !automated && QuestsCollected() == 2;
    // Leaving the greenhouse closes the hint and its arrow, but the step stays due, so the arrow
    // in the info window further down does not depend on this.
    const bool asking = due && GreenhouseIsInView();
    businessA2->upgradeTutorialArrow.SetActive(asking);
    if (asking) {
        if (FirstTime("FTUESafetyClones")) {
            PlayFabController::PFC->FtueSafety("clones");
        }
        Show(automateClones, "automate_clones_start");
    } else {
        automateClones.SetActive(false);
    }
    ShowInfoArrow(due && InfoWindowShows(*businessA2));
    // Does not ask whether the hint was ever up, so a player who automates early has the step
    // recorded too.
    if (automated) {
        Record("AutomateClones");
        Report("automate_clones_complete");
    }
}

void FTUEReborn::LevelThree() {
    if (Has("BuildingUpgrade")) {
        return;
    }
    ChainUpgrades& upgrades = *engine::Find<ChainUpgrades>();
    // Takes the flag by reference, so each of the two stages asks for its top-up once, however
    // many passes it lasts.
    const auto topUp = [](bool& done) {
        if (!std::exchange(done, true)) {
            PlayFabController::PFC->FtueSafety("level3");
        }
    };
    if (WindowIs("Main")) {
        topUp(ftue3Run);
        Show(buildingUpgradeOne, "building_upgrade_one");
    } else if (WindowIs("Building Upgrade")) {
        buildingUpgradeOne.SetActive(false);
        if (buildingUpgradeTwoClosed) {
            Show(buildingUpgradeThree, "building_upgrade_three");
        } else {
            // Global upgrades stay barred from the second note until the card's own window has
            // been reached and that note is closed.
            upgrades.AllowGlobalUpgrades(false);
            topUp(ftue3Run2);
            Show(buildingUpgradeTwo, "building_upgrade_two");
        }
    } else if (WindowIs("Card Upgrade") && buildingUpgradeTwo.IsActiveSelf()) {
        // Taps pass the note by. Left open, it would miss the purchase and ask for a second one.
        buildingUpgradeTwo.SetActive(false);
        // With the note closed and this flag set, the next pass in the same window falls through
        // to the branch below.
        buildingUpgradeTwoClosed = true;
    } else if (WindowIs("Card Upgrade") && buildingUpgradeTwoClosed) {
        buildingUpgradeThree.SetActive(false);
        cardUpgradeFTUEArrow.SetActive(true);
        upgrades.AllowGlobalUpgrades(true);
    } else if (WindowIs("Card Upgrade Effect") && buildingUpgradeTwoClosed) {
        CloseEverything();
        Record("BuildingUpgrade");
        Report("building_upgrade_complete");
    }
}

} // namespace game
