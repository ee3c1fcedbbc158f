/*
 * Plays the tutorial from a newcomer's first screen and checks that it goes on after restarts, a
 * language reload or an interrupting dialog. Progress is read from two places in the save:
 * FTUESteps for completed steps and a list of reported event names kept as JSON text. The long
 * runs leave the tapping to an AutoPlayer, while the short tests script a single hint and store
 * the level it needs beforehand.
 */
#include "engine/Json.h"
#include "game/core/GameHandler.h"
#include "game/shell/FTUEReborn.h"
#include "platform/Attribution.h"
#include "platform/Localization.h"
#include "support/GameTest.h"
#include "tools/rig/AutoPlayer.h"

namespace game {
namespace {

using testing::IsSupersetOf;

class TutorialTest : public GameTest {
protected:
    static MagnorClasses::PlayerSave& Save() { return *GameHandler::GH->PlayerSave; }

    static std::vector<std::string> Reported() {
        // The names are kept as a JSON array inside a text variable; when nothing has been
        // reported yet, the default "[]" gives an empty list.
        return engine::FromJson<std::vector<std::string>>(
            engine::ParseJson(Save().RuntimeVariables.value_or("FTUEEvents", "[]")));
    }

    /// Plays to level 4, and starts the game again whenever a step has been recorded.
    void PlayWithRestarts() {
        Start();
        drive::AutoPlayer player(rig, hands, printed);
        size_t steps = 0;
        // IsPlaying is asked first because Save() dereferences the running game's handler, which
        // may not be there while the game is loading. The same order is needed in the condition
        // below.
        for (int taps = 0; !rig.IsPlaying() || Save().PlayerLevel < 4; ++taps) {
            // The limit turns a stuck tutorial into a failure with a picture of the screen. ASSERT
            // only leaves this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
            // well.
            ASSERT_LT(taps, 20000) << drive::Look();
            player.Step();
            if (rig.IsPlaying() && Save().FTUESteps.size() > steps) {
                // The new count is noted before the restart, so the same step does not cause
                // another one.
                steps = Save().FTUESteps.size();
                Play("restart");
            }
        }
    }
};

TEST_F(TutorialTest, GoesOnAfterARestartAtEveryStep) {
    Play("newcomer");
    ASSERT_NO_FATAL_FAILURE(PlayWithRestarts());
    // Further events are allowed and order is not checked.
    EXPECT_THAT(Reported(),
                IsSupersetOf({"license_accept", "intro", "tap", "buy_plants", "unlock_clones",
                              "quest_intro", "clones_intro", "second_quest_intro",
                              "automate_plants_one", "level_complete_start", "level_two_reset",
                              "building_upgrade_one", "building_upgrade_three"}));
    for (const char* step : {"AutomateFTUEComplete", "AutomateClones", "BuildingUpgrade"}) {
        EXPECT_TRUE(Save().FTUESteps.contains(step)) << step;
    }
}

TEST_F(TutorialTest, TheOtherVariantGoesOnAfterARestartAtEveryStep) {
    Play("newcomer B");
    ASSERT_NO_FATAL_FAILURE(PlayWithRestarts());
    EXPECT_THAT(Reported(), IsSupersetOf({"buy_plants", "quest_intro", "clones_pre_start",
                                          "automate_plants_one", "level_complete_start"}));
    // Variant B must skip the intro altogether, which a superset check alone could not show.
    EXPECT_THAT(Reported(), testing::Not(testing::Contains("intro")));
    EXPECT_TRUE(Save().FTUESteps.contains("BuildingUpgrade"));
}

TEST_F(TutorialTest, AFrenchDeviceReloadsInFrenchAndStillMeetsEveryStep) {
    rig.device.systemLanguage = "French";
    Play("newcomer\nuntil acceptButton");
    EXPECT_TRUE(FTUEReborn::FTUEStepIsOpen());
    EXPECT_FALSE(platform::Attribution::Current().IsStarted());
    // The handle turns false once its object is gone. That makes it the proof below that accepting
    // replaced the first scene, and did not just swap the texts.
    const engine::Handle<GameHandler> firstScene = GameHandler::GH;
    Play("tap acceptButton\nwait 5s\nuntil intro/okayButton");
    EXPECT_FALSE(firstScene);
    EXPECT_EQ(platform::CurrentLanguage(), "French");
    EXPECT_TRUE(platform::Attribution::Current().IsStarted());

    Play("autoplay level 4");
    EXPECT_THAT(
        Reported(),
        IsSupersetOf({"quest_intro", "quest_intro_finished", "clones_intro", "second_quest_intro",
                      "buy_clones_complete", "automate_plants_one", "automate_plants_complete",
                      "automate_clones_complete", "building_upgrade_complete"}));
}

TEST_F(TutorialTest, TheWorkerHintsEndInTheWorkerPanel) {
    // The player is already past the tutorial, so newcomer is given after the level is stored, to
    // bring back the hints at level 2.
    Play(R"(include parts/past-the-tutorial.txt
            store PlayerSave/PlayerLevel 2
            newcomer
            until levelTwoReset/okayButton
            tap levelTwoReset/okayButton)");
    Save().ResourceAUnits = 5000;
    Play(R"(until workersFTUEone
            tap budsWorkers/collectWorkers
            until workersFTUEtwo
            tap workerInfoButton
            expect WorkerInfo)");
    // The second hint counts as done once the tap it asks for has opened the worker panel.
    EXPECT_TRUE(Save().FTUESteps.contains("WorkersFTUETwo"));
}

TEST_F(TutorialTest, AHintMakesWayForADialog) {
    // The tap on the level opens a dialog, and the hint must be gone while it is open. Its return
    // after escape shows that it was put aside and not counted as done.
    Play(R"(newcomer
            until acceptButton
            tap acceptButton
            until intro/okayButton
            tap playerlevelText
            wait 1s
            absent intro/okayButton
            escape
            until intro/okayButton)");
}

TEST_F(TutorialTest, InvestmentsShownEarlyOutlastARestart) {
    // At level 3 the investments place otherwise shows its lock, as ShellTest expects. The net
    // worth level and the stored step open it early, and the restart shows that this is taken from
    // the save.
    Play(R"(include parts/past-the-tutorial.txt
            store PlayerSave/PlayerLevel 3
            store PlayerSave/NetworthLevel 1
            store PlayerSave/FTUESteps/NetworthFTUEStart true
            restart
            until bottomInvestmentsButton)");
}

TEST_F(TutorialTest, RemindsOfTheBuyAmountOnceAfterSixteenSingleBuys) {
    Play("store PlayerSave/PlayerLevel 4\ninclude parts/past-the-tutorial.txt\nnewcomer\nwait 1s");
    // One below the limit. The count is set directly to spare fifteen purchases, and the wait
    // gives a reminder that came too early the time to show.
    engine::Find<FTUEReborn>()->buyButtonReminderCount = 15;
    Play("wait 1s\nabsent remindPurchaseButton");
    engine::Find<FTUEReborn>()->buyButtonReminderCount = 16;
    Play(R"(until remindPurchaseButton
            tap percentageButton
            wait 1s
            absent remindPurchaseButton)");
}

} // namespace
} // namespace game
