/*
 * Checks the top and bottom bars, the cash display, the number counter and the audio choices in a
 * running game. Tests mostly write to the live save or call a component directly, let the rig run
 * some frames or seconds, and then read widgets, balances or the audio device. Balances come from
 * the service's side, so they lag behind the game until a batch is sent. Several tests reload or
 * close the game midway to see that pending cash and stored choices outlast it.
 */
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/Inventory.h"
#include "game/shell/AudioController.h"
#include "game/shell/CashDisplay.h"
#include "game/shell/NumberCounter.h"
#include "game/shell/TopBar.h"
#include "game/shell/UIHandler.h"
#include "support/GameTest.h"

namespace game {
namespace {

class ShellTest : public GameTest {
protected:
    // The helpers below dereference the running game's objects, so the game has to be started
    // before each test body.
    void SetUp() override { Start(); }

    // Fetch these anew after a reload or restart instead of keeping the reference, since the
    // objects belong to the running game.
    static MagnorClasses::PlayerSave& Save() { return *GameHandler::GH->PlayerSave; }
    static engine::Node& Scene() { return *engine::World::Current().ActiveScene(); }
    static CashDisplay& Cash() { return *engine::Find<CashDisplay>(); }

    /// A letter for each bottom-bar place: a capital for its button, a small one for its lock.
    static std::string BottomBar() {
        // The order of this table is the order of the letters in the result. A place that shows
        // neither its button nor its lock adds no letter.
        const std::pair<const char*, char> marks[] = {{"bottomProductionBoostButton", 'B'},
                                                      {"bottomPawnShopButton", 'S'},
                                                      {"pawnLocked", 's'},
                                                      {"bottomDailyButton", 'D'},
                                                      {"dailyLocked", 'd'},
                                                      {"bottomInvestmentsButton", 'I'},
                                                      {"investmentsLocked", 'i'},
                                                      {"bottomResearchButton", 'R'},
                                                      {"researchLocked", 'r'}};
        std::string shown;
        for (const auto& [name, mark] : marks) {
            if (IsShown(std::string("BottomBar/") + name)) {
                shown += mark;
            }
        }
        return shown;
    }

    /// The usable top-bar buttons: workers, cash, diamonds, net worth.
    static std::string UsableTopButtons() {
        const TopBar& bar = *engine::Find<TopBar>();
        return std::string(bar.workerInfoButton.IsInteractable() ? "W" : "") +
               (bar.topBarCashButton.IsInteractable() ? "C" : "") +
               (bar.topBarDiamondsButton.IsInteractable() ? "D" : "") +
               (bar.networthButton.IsInteractable() ? "N" : "");
    }
};

TEST_F(ShellTest, TheBarsOpenUpLevelByLevel) {
    // At level 2 the boost is usable and four places show locks, hence "Bsdir"; after that, locks
    // give way to buttons until level 5 has none left.
    const std::tuple<int, const char*, const char*> levels[] = {{1, "", ""},
                                                                {2, "W", "Bsdir"},
                                                                {3, "WCDN", "BSDir"},
                                                                {4, "WCDN", "BSDIr"},
                                                                {5, "WCDN", "BSDIR"}};
    // The news would open at level 5 early in a session.
    rig.Wait(10);
    for (const auto& [level, top, bottom] : levels) {
        Save().PlayerLevel = level;
        // The level is written straight into the save, so the bars need a moment to follow it.
        rig.Wait(0.2);
        EXPECT_EQ(TextOf("playerlevelText"), std::to_string(level));
        EXPECT_EQ(UsableTopButtons(), top) << level;
        EXPECT_EQ(BottomBar(), bottom) << level;
    }
}

TEST_F(ShellTest, DailyRewardsThatAreSwitchedOffHaveNoButton) {
    Play(R"(store PlayerSave/PlayerLevel 3
            title Settings {"DailyRewardsActive": false}
            wait 1s)");
    // Level 3 normally gives "BSDir". Here both the D and the d are missing, so the place is gone
    // and not merely locked.
    EXPECT_EQ(BottomBar(), "BSir");
}

TEST_F(ShellTest, TheHighestOpenWindowGivesTheNameAndLocksTheTopBar) {
    // Level 3 makes all four top buttons usable, so whatever is missing below is due to the open
    // window.
    Save().PlayerLevel = 3;
    rig.Frame();
    const std::pair<const char*, const char*> windows[] = {
        {"Not Enough Cash", "W"}, {"Investments", "WN"}, {"Pawnshop", "W"}};
    for (const auto& [name, usable] : windows) {
        // Windows stay registered from round to round, so each new one lies above the earlier
        // ones. The return from "WN" to "W" shows that only the top one counts.
        UIHandler::Register(Scene().Add<ui::Canvas>(name), name);
        rig.Frame();
        EXPECT_EQ(UIHandler::UIH->CurrentOpenWindow, name);
        EXPECT_EQ(UsableTopButtons(), usable) << name;
    }
}

TEST_F(ShellTest, CollectedCashIsSentAsOneBatchAfterASecond) {
    const int before = Balance("CS");
    Cash().AddCashQueue(10);
    rig.Wait(0.8);
    // This comes 0.8 seconds after the first amount. All 15 have arrived 0.4 seconds later, so the
    // second amount joins the waiting batch without starting its second again.
    Cash().AddCashQueue(5);
    EXPECT_EQ(Save().CashCollected, 15);
    EXPECT_EQ(Balance("CS"), before);
    rig.Wait(0.4);
    EXPECT_EQ(Balance("CS"), before + 15);
    // A further wait shows that the batch is not sent twice.
    rig.Wait(3);
    EXPECT_EQ(Balance("CS"), before + 15);
}

TEST_F(ShellTest, QueuedCashSurvivesAReloadAndClosingTheGame) {
    const int before = Balance("CS");
    Cash().AddCashQueue(10);
    // No time passes between queueing and reloading, so the 10 is still unsent when the reload
    // begins. The 7 below meets the same case with closing.
    GameHandler::GH->FullReload();
    rig.Wait(2);
    EXPECT_EQ(engine::Find<Inventory>()->Cash, before + 10);
    Cash().AddCashQueue(7);
    rig.Close();
    EXPECT_EQ(Balance("CS"), before + 17);
}

TEST_F(ShellTest, OnlyCashThatIsHeldCountsAsSpent) {
    engine::Find<Inventory>()->Cash = 100;
    // One more than is held, so it must not count; otherwise the total would be 201.
    Cash().SpendCash(101);
    Cash().SpendCash(100);
    EXPECT_EQ(GlobalVariables::globalVariables()["LifetimeCashInvested"], "100");
}

TEST_F(ShellTest, CountsEndOnTheirValueInAboutHalfASecond) {
    auto& counter = Scene().Add<NumberCounter>("counter");
    auto& text = counter.Add<ui::Text>("text");
    // The first texts fit a step of a thirtieth of the way, rounded up: 1,000,000 / 30 gives
    // 33,334, and 10 / 30 gives 1, so 100 becomes 99. Thirty frames of 0.017 seconds make 0.51,
    // inside the limit of 0.6. Equal ends must complete as well.
    const std::tuple<double, double, const char*, const char*> counts[] = {
        {0, 1e6, "33,334", "1 M"},
        {100, 90, "99", "90"},
        {7, 7, "7", "7"},
        {0, 3e15, "100 T", "3 AA"}};
    rig.frameLength = 0.017;
    for (const auto& [from, to, first, last] : counts) {
        counter.StartCountingFX(text, false, from, to);
        EXPECT_EQ(text.GetText(), first);
        EXPECT_TRUE(rig.WaitUntil([&] { return counter.countComplete; }, 0.6)) << to;
        EXPECT_EQ(text.GetText(), last);
    }
    counter.StartCountingFXReborn(text, true, 1, 250'000, "Speed");
    rig.Wait(0.6);
    // This form writes the number out in full with commas, where the plain one would shorten it.
    EXPECT_EQ(text.GetText(), "<sprite=6>x250,000");
}

TEST_F(ShellTest, TheTrackAndVolumesChosenOnTheFirstRunAreKept) {
    EXPECT_EQ(rig.audio.Music(), "music_focus");
    AudioController::AC->OnLeftClick();
    AudioController::AC->ToggleMusic();
    // Toggled twice, sounds end up on again, while music is toggled once and stays off.
    AudioController::AC->ToggleSounds();
    AudioController::AC->ToggleSounds();
    rig.Close();
    // The audio device is replaced by a fresh one, so the track and volumes found after the start
    // can only come from the stored choices.
    rig.audio = {};
    Start();
    EXPECT_EQ(rig.audio.Music(), "music_magic");
    EXPECT_NEAR(rig.audio.Volume(platform::AudioGroup::Music), -80, 0.001);
    EXPECT_NEAR(rig.audio.Volume(platform::AudioGroup::Effects), -3.098, 0.001);
    EXPECT_EQ(AudioController::AC->MusicCaption(), "Music: Off");
    EXPECT_EQ(AudioController::AC->SoundCaption(), "Sounds: On");
}

} // namespace
} // namespace game
