/*
 * Runs the first level's tutorial in two variants, which share the steps for buying plants, the
 * quest intro, automation and level completion, and have their own for tapping and for the Clones.
 * Each pass calls the steps in order; a step acts when the recorded steps and the save say it is
 * its turn, and records its own name to hand over to the next. They share ftueRequiresArrow, and
 * some overwrite it while others only add to it, so the order of the calls decides its final
 * value.
 */
#include "game/backend/PlayFabController.h"
#include "game/core/PlayerSave.h"
#include "game/production/Business.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/shell/FTUEReborn.h"

namespace game {
namespace {

/// Enough for the first of the Clones, which cost 90.
constexpr double budsAfterFirstQuest = 100;
// The intro is closed and recorded by a timer of this length, not by anything the player does.
constexpr double clonesIntroSeconds = 5;

bool IsUnlocked(const Business& line) {
    return line.BusinessState->State == Business::Unlocked;
}

} // namespace

void FTUEReborn::LevelOne() {
    AskConsent();
    if (Between("LicenseAccept", "Intro")) {
        Show(intro, "intro");
    }
    // Only after a restart is this not open already.
    if (Between("Intro", "HelpFTUE")) {
        Show(helpftue);
    }
    TapStep();
    BuyPlantsStep();
    // Tested first, so that unlocking closes the hint for good. Until then the flag lets it open
    // once, after the first plants are bought.
    if (IsUnlocked(*businessA2)) {
        unlockClones.SetActive(false);
    } else if (Has("BuyPlants") && !std::exchange(unlockClonesSet, true)) {
        ftueRequiresArrow = true;
        Show(unlockClones, "unlock_clones");
        ViewBuds();
    }
    QuestIntroSteps(true);
    ClonesSteps();
    AutomatePlantsSteps(QuestsCollected() == 3 && Has("SecondQuestIntro"), false);
    LevelCompleteSteps(false);
}

void FTUEReborn::LevelOneAlt() {
    AskConsent();
    TapStepAlt();
    BuyPlantsStep();
    // Recorded as it opens, so the next pass cannot open it again. With 9 plants nothing happens,
    // with 10 the hint appears.
    if (Between("BuyPlants", "BuyButton") && businessA1->BusinessState->CurrentUnits >= 10) {
        ViewBuds();
        Record("BuyButton");
        Report("buy_button_start");
        buyButtonFTUE.SetActive(true);
    }
    const bool unlocking = Between("BuyPlants", "QuestIntroStart") && Save().LifetimeQuests <= 0;
    // Adds to what the steps above have set and never clears it, or an arrow they need would be
    // lost.
    ftueRequiresArrow = ftueRequiresArrow || unlocking;
    unlockClones.SetActive(unlocking && !buyButtonFTUE.IsActiveSelf() && GreenhouseIsInView());
    // The quest intro waits until the buy button hint has been both opened and closed, so that the
    // two never compete.
    QuestIntroSteps(Has("BuyButton") && !buyButtonFTUE.IsActiveSelf());
    ClonesStepsAlt();
    AutomatePlantsSteps(Save().LifetimeQuests == 2, true);
    LevelCompleteSteps(true);
}

void FTUEReborn::TapStep() {
    if (!Between("HelpFTUE", "Tap")) {
        return;
    }
    ftueRequiresArrow = true;
    if (Show(tap, "tap")) {
        ViewBuds();
    }
    const bool done = Save().ResourceAUnits >= 10;
    businessA1->tapTutorialArrow.SetActive(!done);
    // The arrow is already off by this point: with 10 units in the save, the same pass hides it,
    // records the step and closes the hint.
    if (done) {
        Record("Tap");
        tap.SetActive(false);
    }
}

void FTUEReborn::TapStepAlt() {
    if (!Between("LicenseAccept", "Tap")) {
        return;
    }
    ftueRequiresArrow = true;
    if (Show(tap)) {
        ViewBuds();
    }
    const bool done = Save().ResourceAUnits >= 9;
    // Here the arrow also goes away while the plants are producing, and the step ends at 9 units
    // instead of 10.
    businessA1->tapTutorialArrow.SetActive(!done && !businessA1->productionActive);
    if (done) {
        Record("Tap");
        Report("tap");
        tap.SetActive(false);
    }
}

void FTUEReborn::BuyPlantsStep() {
    if (!Between("Tap", "BuyPlants")) {
        return;
    }
    Show(buyplants, "buy_plants");
    // The second plant finishes the step. This assigns the shared arrow flag instead of adding to
    // it, so it replaces what the tap step left there.
    const bool done = businessA1->BusinessState->CurrentUnits >= 2;
    ftueRequiresArrow = !done;
    businessA1->buyTutorialArrow.SetActive(!done);
    if (done) {
        Record("BuyPlants");
        ViewBuds();
        buyplants.SetActive(false);
    }
}

void FTUEReborn::QuestIntroSteps(bool mayOpen) {
    const QuestTable& states = *Save().QuestStates;
    // The lookup of quest 1 comes after the test that it exists. Recording the start at once keeps
    // later passes from opening the intro again while the quest is still marked as completed.
    if (mayOpen && !Has("QuestIntroStart") && states.contains(1) &&
        states.at(1).value_or(1, "") == "Completed") {
        ftueRequiresArrow = false;
        Record("QuestIntroStart");
        Show(questIntro, "quest_intro");
        ViewBuds();
    }
    if (Between("QuestIntroStart", "QuestIntroFinished") && WindowIs("Quest Recap")) {
        Report("quest_intro_finished");
        questIntro.SetActive(false);
        Record("QuestIntroFinished");
        // Sets the balance instead of adding to it: a player with 40 goes on with 100, not 140,
        // and has 10 left after buying the first of the Clones.
        Save().ResourceAUnits = budsAfterFirstQuest;
    }
}

void FTUEReborn::ClonesSteps() {
    // Without the flag every pass during the wait would start another timer, since the step is
    // recorded only when the timer fires. The second quest's hint needs that record, so it cannot
    // open before the intro has closed.
    if (Between("QuestIntroFinished", "ClonesIntro") && WindowIs("Main") &&
        !std::exchange(clonesIntroSet, true)) {
        Show(clonesIntro, "clones_intro");
        After(clonesIntroSeconds, [this] {
            clonesIntro.SetActive(false);
            businessA2->tapTutorialArrow.SetActive(false);
            Record("ClonesIntro");
            ftueRequiresArrow = false;
        });
    }
    if (Between("ClonesIntro", "SecondQuestIntro") && WindowIs("Main") &&
        Show(secondQuestIntro, "second_quest_intro")) {
        ftueRequiresArrow = true;
        businessA2->buyTutorialArrow.SetActive(true);
    }
    // More than 1 means that a second unit was bought while the hint was up; the hint for the
    // quest itself then takes over.
    if (secondQuestIntro.IsActiveSelf() && businessA2->BusinessState->CurrentUnits > 1) {
        secondQuestIntro.SetActive(false);
        businessA2->buyTutorialArrow.SetActive(false);
        Record("SecondQuestIntro");
        Show(buyClonesQuestIntro, "buy_clones_start");
    }
    ftueRequiresArrow = ftueRequiresArrow || buyClonesQuestIntro.IsActiveSelf();
}

void FTUEReborn::ClonesStepsAlt() {
    if (Between("QuestIntroStart", "ClonesPreFinished") && IsUnlocked(*businessA2) &&
        Save().LifetimeQuests == 1 && WindowIs("Main")) {
        if (Show(clonesPre, "clones_pre_start")) {
            ViewBuds();
        }
        // Grows by a fixed amount per pass, not by measured time, so the tap arrow comes after
        // about 15 passes without production. A player who starts production sooner never sees it.
        clonesPreTimer += 0.1F;
        const bool done = businessA2->productionActive;
        ftueRequiresArrow = !done;
        businessA2->tapTutorialArrow.SetActive(!done && clonesPreTimer >= 1.5F);
        if (done) {
            clonesPre.SetActive(false);
            Record("ClonesPreFinished");
            Report("clones_pre_finished");
        }
    }
    const bool buying = Between("ClonesPreFinished", "quest_two_complete") && GreenhouseIsInView();
    buyClonesQuestIntro.SetActive(buying);
    ftueRequiresArrow = ftueRequiresArrow || buying;
}

// The caller decides when the step is due, as the variants count quests differently; an automated
// line ends it in both.
void FTUEReborn::AutomatePlantsSteps(bool due, bool alt) {
    const bool automated = businessA1->BusinessState->SpeedTier > 0;
    const bool asking = due && !automated && !Has("AutomateFTUEComplete") && WindowIs("Main");
    businessA1->upgradeTutorialArrow.SetActive(asking);
    if (!asking) {
        automatePlantsOne.SetActive(false);
    } else if (Show(automatePlantsOne, "automate_plants_one")) {
        ViewBuds();
        // The other variant's first three chests hold the price.
        if (alt) {
            PlayFabController::PFC->FtueSafety("manager");
        }
    }
    if (asking) {
        // Assigned only while asking, so that on other passes the value from the earlier steps
        // stands. The first variant keeps it set if the hint to buy Clones is still open.
        ftueRequiresArrow = buyClonesQuestIntro.IsActiveSelf() && !alt;
    }

    if (!automated && InfoWindowShows(*businessA1)) {
        Show(automatePlantsTwo, "automate_plants_two");
        // The first variant shows the arrow at once, the other after about 16 passes in the
        // window. Closing the window leaves the timer as it is, so a later visit carries on from
        // there.
        automate2timer += 0.2F;
        ShowInfoArrow(!alt || automate2timer > 3);
    } else {
        automatePlantsTwo.SetActive(false);
        ShowInfoArrow(false);
    }
    if (automated) {
        Record("AutomateFTUEComplete");
        Report("automate_plants_complete");
    }
}

void FTUEReborn::LevelCompleteSteps(bool alt) {
    const float target = engine::Find<QuestHandler>()->levelProgress[3];
    if (levelCompleteCollected) {
        // A target of 0 would be met with no quests collected, hence the test that it is positive.
        // The plants must be automated as well, even when the count is reached first.
        levelComplete.SetActive(false);
    } else if (target > 0 && static_cast<float>(QuestsCollected()) >= target &&
               Has("AutomateFTUEComplete") && WindowIs("Main")) {
        if (Show(levelComplete, "level_complete_start") && alt) {
            ViewBuds();
        }
    }
}

} // namespace game
