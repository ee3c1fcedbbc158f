/*
 * Drives the settings window, the device's notices, update banner and review request by script,
 * and checks the notice planner by itself. Play takes a script with one command per line; the
 * tests then compare what the screen, the stored save, the rig's device or the service's journal
 * holds. Conditions such as debug, a waiting update or a failing store are set on rig.device and
 * followed by a restart, so that a newly started game meets them. The planner cases need no
 * running game: each builds a LeavingState, hands it to PlanNotices and compares titles and
 * delays.
 */
#include "game/core/GameHandler.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/shell/AudioController.h"
#include "game/shell/services/AppStore.h"
#include "game/shell/services/NoticePlan.h"
#include "platform/Localization.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;

class SettingsTest : public GameTest {
protected:
    void Open() { Play("include parts/past-the-tutorial.txt\ntap settingsButton"); }
    // Pass only paths of buttons: the static_cast does not check the type, so another kind of
    // widget would be undefined behaviour and not a failed expectation.
    static bool CanTap(const char* path) {
        return static_cast<ui::Button&>(drive::RequireShown(path)).IsInteractable();
    }
};

TEST_F(SettingsTest, ChoicesSurviveARestart) {
    Open();
    // The choices are made under English captions and read back after the restart in Swedish,
    // where AV means off and PÅ means on. Puff vibration starts Off and is tapped once, so it must
    // come back as PÅ. RnB is reached by the single tap on nextTrackButton, and its name is looked
    // for only after music is switched on again.
    Play(R"(expect PuffVibrateButton Puff Vibrate: Off
            tap PuffVibrateButton
            tap nextTrackButton
            drag fxVolSlider 0.5
            expect SFXButton Sounds: Off
            tap MusicButton
            absent MusicPlayerBar
            tap PlayerIDTxt
            tap languageButton
            tap languages/Swedish
            wait 5s
            absent LanguageSelect
            restart
            tap settingsButton
            expect MusicButton Musik: AV
            expect SFXButton Ljud: AV
            expect PuffVibrateButton Puff-vibration: PÅ
            expect languageButton Svenska
            stored PlayerSave/CurrentLanguage Swedish
            tap MusicButton
            expect MusicNameText RnB)");
    // The level is kept apart from the on/off caption: it is still 0.5 although SFXButton reads
    // off.
    EXPECT_EQ(AudioController::AC->EffectsLevel(), 0.5F);
    // The tap on PlayerIDTxt in the script put the id on the clipboard.
    EXPECT_EQ(rig.device.clipboard, rig.PlayerId());
}

TEST_F(SettingsTest, AFailedSaveLeavesTheLanguageButtonsAlive) {
    Open();
    Play("tap languageButton");
    // The language in use has a button that cannot be tapped, which is what the checks below build
    // on.
    EXPECT_FALSE(CanTap("languages/English"));
    Play("offline\ntap languages/German\nwait 5s");
    // Had the choice of German gone through, its button would be dead as the English one was.
    // French shows that the other buttons were not left disabled by the attempt either.
    EXPECT_TRUE(CanTap("languages/German"));
    EXPECT_TRUE(CanTap("languages/French"));
}

TEST_F(SettingsTest, FeedbackThanksOnlyForWhatWasStored) {
    Open();
    // The message is in place before the loop, so only the address decides whether submitButton
    // can be tapped. The rejected ones lack a name before the @, have a single letter after the
    // dot, or have no @.
    Play("tap FeedbackBtn\ntype messageInput 0123456789");
    for (const auto& [address, valid] :
         {std::pair{"@b.com", false}, {"a@b.c", false}, {"ab.com", false}, {"a@b.co", true}}) {
        Play(std::string("type emailInput ") + address);
        EXPECT_EQ(CanTap("submitButton"), valid) << address;
    }
    // The call gets an answer, but the result inside it says Error. No thanks may appear for that,
    // so the game has to read the status and not just the arrival of a reply.
    rig.Line().Answer("feedback", R"({"result": {"Status": "Error", "Message": "No"}})", 1);
    Play("tap submitButton\nabsent feedbackPost\ntype messageInput More gnomes, please");
    Play("tap submitButton\nexpect feedbackPost");
    // One row means that the refused message left nothing behind and only the second one was kept.
    const auto stored = rig.service->Journal(server::JournalKind::Feedback);
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_THAT(stored[0].body, testing::StartsWith(rig.PlayerId() + "\nEmail:a@b.co\nVersion:"));
    EXPECT_THAT(stored[0].body, testing::EndsWith("\nMessage: More gnomes, please"));
}

TEST_F(SettingsTest, TheDebugPanelExistsOnlyWithDebug) {
    Play("include parts/past-the-tutorial.txt\nabsent debugButton");
    rig.device.debug = true;
    Play(R"(restart
            tap debugButton
            type Debug/Level 6
            tap setLevelButton
            until playerlevelText 6
            stored PlayerSave/PlayerLevel 6)");
}

using DeviceServicesTest = GameTest;

TEST_F(DeviceServicesTest, ANoticeThatFellDueIsShownOnReturnAndThenCancelled) {
    Play("include parts/past-the-tutorial.txt\nclose 49h");
    // The count matches the five standing notices listed in NoticePlanTest.
    EXPECT_EQ(platform::Notifications(rig.device).Scheduled().size(), 5U);
    // The banner has to wait until the WelcomeBack window is dismissed. After 49 hours the delays
    // of 84000 seconds (23 h 20 min) and of 2 days have both passed, and it is the two-day text
    // that shows.
    Play("until WelcomeBack\nwait 3s\nabsent DeviceBanner\ntap WelcomeBack/continueButton");
    Play("until DeviceBanner It's been 2 days\ntap DeviceBanner/openButton\nabsent DeviceBanner");
    // The notices for days 3, 7 and 14 were not yet due, so they must have been cancelled by the
    // return.
    EXPECT_TRUE(platform::Notifications(rig.device).Scheduled().empty());
    EXPECT_THAT(
        rig.service->Journal(server::JournalKind::PlayerEvent),
        testing::Contains(testing::Field(&server::JournalRow::body, HasSubstr("channel_general"))));
}

TEST_F(DeviceServicesTest, TheChestNoticeOpensTheShop) {
    // The plan below puts two hours between chests (600 and 7800 seconds), so 125 minutes covers a
    // whole interval. The word hest leaves out the first letter to fit both "Chest" and "chest".
    Play(R"(include parts/level-5.txt
            wait 5s
            close 125m
            until WelcomeBack/continueButton
            tap WelcomeBack/continueButton
            until DeviceBanner hest
            tap DeviceBanner/openButton
            until FreeChestSection)");
}

TEST_F(DeviceServicesTest, OnlyAnAvailableUpdateIsStarted) {
    Play("wait 1s\nabsent DeviceBanner");
    // A second value of 5 or a third value of 7 brings the words "before you"; 4 and 6 lie just
    // under both limits and bring "whenever".
    for (const auto& [update, words] : {std::pair{platform::UpdateInfo{2, 5, {}}, "before you"},
                                        {{2, 4, 6}, "whenever"},
                                        {{2, 0, 7}, "before you"}}) {
        rig.device.update = update;
        Play(std::string("restart\nuntil DeviceBanner ") + words);
    }
    // The update of the last round is still set, so a missing banner can only come from the
    // failing store.
    rig.device.storeFails = true;
    Play("restart\nwait 1s\nabsent DeviceBanner");
}

TEST_F(DeviceServicesTest, TheReviewIsAskedForOnceFromLevelSeven) {
    for (const auto& [level, calls] : {std::pair{6, 0}, {7, 2}}) {
        Play("include parts/past-the-tutorial.txt\nstore PlayerSave/PlayerLevel " +
             std::to_string(level) + "\nwait 1s");
        // Reaching the level is not enough; the request has to wait for the quests.
        EXPECT_EQ(engine::Find<AppStore>()->reviewCalls, 0);
        auto& states = GameHandler::GH->PlayerSave->QuestStates[level];
        // The states are written straight into the save, so GetLevelProgress is called by hand to
        // make the game evaluate them.
        states[1] = states[2] = "Collected";
        engine::Find<QuestHandler>()->GetLevelProgress();
        Play("wait 3s");
        EXPECT_EQ(engine::Find<AppStore>()->reviewCalls, calls) << drive::Look();
    }
}

TEST(NoticePlanTest, CarriesTheRightTextsAndDelays) {
    using Notices = std::vector<std::pair<std::string, double>>;
    const std::string arrival = "Booyah! Free Chest!";
    const std::string full = "Boss we're overflowing with free chests!";
    const auto now = engine::DateTime::FromCivil(2024, 3, 14, 17);
    // Delays in seconds from now, expected in addition to every case's own list. One title occurs
    // twice, so both entries must be found.
    const Notices always{{"It's that time again!", 84000},
                         {"You alright boss?", 2 * 86400},
                         {"You alright boss?", 3 * 86400},
                         {"Startin' to get worried boss...", 7 * 86400},
                         {"Alright I am panicking boss...", 14 * 86400}};
    // Two chests are the limit. With none ready the next comes at 600 and the store is full 7200
    // later, at 7800; with one ready, the next at 600 already fills it; with two, nothing is
    // planned.
    const auto chests = [now](int level, int ready) {
        return LeavingState{
            .localNow = now, .playerLevel = level, .chestsReady = ready, .timeTillNextChest = 600};
    };
    // A negative time is a chest that is already there. One time still to run gives only the
    // "overflowing" notice, two give an arrival and then that notice, and three give only the
    // first arrival.
    const auto pass = [now](std::vector<double> times) {
        return LeavingState{
            .localNow = now, .playerLevel = 3, .hasPass = true, .freeChestTimes = std::move(times)};
    };
    // While the event runs, 10,000 seconds left give a warning at 2800, which is 7200 before the
    // end, and 5000 left give one at 3200, which is 1800 before it. With more time left the nudge
    // applies, unless an offline cap is set, which then takes its place.
    const auto event = [now](bool running, double seconds, std::optional<double> cap = {}) {
        return LeavingState{.localNow = now,
                            .liveEvent = LeavingState::LiveEvent{.name = "Candy Rush",
                                                                 .running = running,
                                                                 .seconds = seconds,
                                                                 .offlineCap = cap,
                                                                 .nudge = 2000}};
    };
    // Many cases sit on a limit: a train 30 seconds away is left out and one at 31 is announced. A
    // race with 7300 left warns at 100, with 7200 left only its finish is announced. A start in
    // 600 is announced 30 seconds early, at 570, so a start in 20 gets nothing.
    const std::pair<LeavingState, Notices> cases[] = {
        {chests(2, 0), {}},
        {chests(3, 0), {{arrival, 600}, {full, 7800}}},
        {chests(3, 1), {{full, 600}}},
        {chests(3, 2), {}},
        {pass({-5, 10}), {{full, 10}}},
        {pass({-5, 10, 20}), {{arrival, 10}, {full, 20}}},
        {pass({10, 20, 30}), {{arrival, 10}}},
        {{.localNow = now, .trains = {{"Near", 30}, {"Far", 31}}},
         {{"Your train has arrived!", 31}}},
        {{.localNow = now, .cardIndustryProgress = 200},
         {{"Upgrade Card Industry Finished!", 7000}}},
        {{.localNow = now, .factoryLanes = {90, 40}}, {{"Production completed!", 40}}},
        {{.localNow = now, .research = {{"Soil", 50}}}, {{"Research completed!", 50}}},
        {{.localNow = now, .productionBoost = 70}, {{"Production boost finished.", 70}}},
        {{.localNow = now, .exportRace = {{true, 7300}}},
         {{"Ziriva Zizorazezivo is almost finished!", 100}}},
        {{.localNow = now, .exportRace = {{true, 7200}}},
         {{"Ziriva Zizorazezivo finished!", 7200}}},
        {{.localNow = now, .exportRace = {{false, 600}}},
         {{"Ziriva Zizorazezivo is starting!", 570}}},
        {{.localNow = now, .exportRace = {{false, 20}}}, {}},
        {{.localNow = now, .playerLevel = 4, .carouselRefresh = 80}, {}},
        {{.localNow = now, .playerLevel = 5, .carouselRefresh = 80}, {{"Carousel Refreshed!", 80}}},
        // The live event: near its end, with days left, from its scene, and before its start.
        {event(true, 10'000), {{"Candy Rush almost finished!", 2800}}},
        {event(true, 7200), {}},
        {event(true, 5000), {{"Candy Rush almost finished!", 3200}}},
        {event(true, 100'000), {{"Candy Rush is on", 2000}}},
        {event(true, 300'000, 14'400), {{"Candy Rush offline time maxed", 14'400}}},
        {event(false, 3600), {{"Candy Rush is starting!", 3600}, {"Candy Rush started!!", 5400}}},
        {event(false, 90'000), {}},
    };
    // The pair is taken by copy because the standing notices are appended to expected below, while
    // cases is const.
    for (auto [state, expected] : cases) {
        Notices planned;
        for (const platform::Notice& notice : PlanNotices(state)) {
            planned.emplace_back(notice.title, (notice.fireTime - now).TotalSeconds());
        }
        expected.insert(expected.end(), always.begin(), always.end());
        // Order does not matter, but the number does: a surplus notice fails the case just as a
        // missing one does.
        EXPECT_THAT(planned, testing::UnorderedElementsAreArray(expected));
    }
}

} // namespace
} // namespace game
