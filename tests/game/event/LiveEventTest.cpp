#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventPuff.h"
#include "game/event/core/EventUIHandler.h"
#include "game/event/core/EventWelcomeBack.h"
#include "game/event/core/EventWorkers.h"
#include "game/production/LineRow.h"
#include "game/production/NotEnoughCashPopup.h"
#include "game/production/ProductionBoost.h"
#include "game/shell/AudioController.h"
#include "platform/AdNetwork.h"
#include "platform/Notifications.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;

/// A level-7 player and a calendar pinned to the rig's clock: one run from an hour ago, ending
/// `hoursLeft` from now, and the next a day later.
class LiveEvent : public GameTest {
protected:
    void SetUp() override { Play("include parts/past-the-tutorial.txt"); }

    void Schedule(double hoursLeft, double hoursBetween = 24) {
        const engine::DateTime now = rig.serverClock.UtcNow();
        const auto run = [](int instance, engine::DateTime start, engine::DateTime end) {
            return engine::Json{{"EventID", 1},
                                {"DataName", "EventOneData"},
                                {"EventInstanceID", instance},
                                {"StartTime", start.ToUsText()},
                                {"EndTime", end.ToUsText()}};
        };
        engine::Json schedules = engine::Json::array();
        schedules.push_back(run(41, now.AddHours(-1), now.AddHours(hoursLeft)));
        schedules.push_back(
            run(42, now.AddHours(hoursLeft + hoursBetween), now.AddHours(hoursLeft + 96)));
        rig.service->OverrideTitleData("EventScheduler",
                                       engine::DumpJson({{"Schedules", schedules}}));
    }
    void Enter(bool untilLoaded = true) {
        Play("store PlayerSave/PlayerLevel 7");
        Start();
        rig.Wait(1);
        if (IsShown("WelcomeBack/continueButton")) {
            Play("tap WelcomeBack/continueButton");
        }
        Play("until mainEventAccessButton\n"
             "tap mainEventAccessButton\n"
             "until EventEntry/enterButton\n"
             "tap EventEntry/enterButton");
        ASSERT_TRUE(!untilLoaded || rig.WaitUntil([] {
            const auto& root = EventGameHandler::eGameHandler;
            return root && root->loadingComplete;
        }));
    }
    static EventGameHandler& Root() { return *EventGameHandler::eGameHandler; }
    static EventInventory& Wallet() { return *Root().eInventory; }
    static EventBusiness& Line(const std::string& name) {
        return *Root().eBusinessHandler->FindLine(name);
    }
    static double Candy() { return Wallet().Resource(EventBuildings()[0]); }
    /// Inside the second run, which started afresh once the first was summed up.
    void ExpectTheSecondRunAfresh() {
        EXPECT_EQ(Root().eventPlayerSave->CurrentEventInstanceId, 42);
        EXPECT_EQ(Wallet().Cash(), 0);
        engine::Json summaries;
        rig.WithPlayer([&summaries](server::Player& player) {
            summaries = player.Read(server::Scope::ReadOnly, "EventSummaries");
        });
        ASSERT_TRUE(summaries.is_array());
        EXPECT_EQ(summaries.back()["EventInstanceID"], 41);
    }
};

TEST_F(LiveEvent, PlaysLeavesAndComesBackCaughtUp) {
    Schedule(48);
    Enter();
    // A fresh save: one kettle, one worker, nothing else.
    EXPECT_EQ(Root().eventPlayerSave->CurrentEventInstanceId, 41);
    EXPECT_EQ(Wallet().Workers(), 1);
    EXPECT_EQ(Candy(), 0);

    // Kettles make 3 candy a cycle of 2 s after a tap.
    Play("tap \"Candy Kettles/tapButton\"");
    rig.Wait(2.5);
    EXPECT_EQ(Candy(), 3);

    // Workers arrive every second; enough candy and workers buy a second kettle.
    Wallet().AddResource(EventBuildings()[0], 6);
    rig.Wait(1.2);
    Play("tap \"Candy Kettles/buyButton\"");
    EXPECT_EQ(Line("Candy Kettles").BusinessState->CurrentUnits, 2);

    // Automated (speed tier 1 halves the cycle), two kettles make 6 candy a second, also while
    // the player is away.
    Line("Candy Kettles").BusinessState->SpeedTier = 1;
    Play("tap EventBottomBar/homeButton\ntap returnHomeCanvas/leaveButton");
    ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));
    EXPECT_EQ(rig.Stored("EventBusinessStates")[0]["SpeedTier"], 1);

    const double before = rig.Stored("EventPlayerSave")["ResourceAUnits"].get<double>();
    const double workers = rig.Stored("EventPlayerSave")["WorkerUnits"].get<double>();
    const double rate = rig.Stored("EventPlayerSave")["WorkersPerSecond"].get<double>();
    Play("close 8h");
    Enter();
    // Credit for four hours only: 14400 cycles of 6 candy, and four hours of workers.
    EXPECT_NEAR(Candy(), before + 14400 * 6, 6);
    EXPECT_NEAR(Wallet().Workers(), workers + 14400 * rate, rate + 1);
    EXPECT_THAT(TextOf("EventWelcomeBack/descriptionText"), HasSubstr("4h"));
    // The bar fills with the cap and counts the credited time up to it.
    rig.Wait(2);
    EXPECT_EQ(TextOf("EventWelcomeBack/capSlider/bubbleText"), "4h0m");
}

TEST_F(LiveEvent, ALinesOfferFollowsTheWalletWhileItsUnitsStand) {
    Schedule(48);
    Enter();
    rig.Wait(0.1);
    const std::string units = TextOf("Candy Kettles/unitsText");
    EXPECT_THAT(TextOf("Candy Kettles/buyButton"), HasSubstr("Not Enough"));
    // Candy and the workers that arrive make the offer good, from the wallet alone.
    Wallet().AddResource(EventBuildings()[0], 9);
    rig.Wait(1.2);
    EXPECT_THAT(TextOf("Candy Kettles/buyButton"), HasSubstr("x1"));
    EXPECT_TRUE(Line("Candy Kettles").row.Made().buyButton.IsInteractable());
    EXPECT_EQ(TextOf("Candy Kettles/unitsText"), units);
    // Spent again, the offer says so.
    Wallet().AddResource(EventBuildings()[0], -Candy());
    rig.Wait(0.1);
    EXPECT_THAT(TextOf("Candy Kettles/buyButton"), HasSubstr("Not Enough"));
    EXPECT_FALSE(Line("Candy Kettles").row.Made().buyButton.IsInteractable());
}

TEST_F(LiveEvent, ABuildingsTabIsMarkedLockedUntilItIsUnlockedWhateverTheWalletDoes) {
    Schedule(48);
    Enter();
    const auto locked = [] {
        return std::get<bool>(drive::RequireShown("extractsTab").Traits().at("locked"));
    };
    rig.Wait(0.1);
    EXPECT_TRUE(locked());
    Wallet().AddResource(EventBuildings()[0], 1e12);
    rig.Wait(0.1);
    EXPECT_TRUE(locked());
    Root().eBusinessHandler->UnlockBuilding(1);
    rig.Wait(0.1);
    EXPECT_FALSE(locked());
    Wallet().AddResource(EventBuildings()[0], 5);
    rig.Wait(0.1);
    EXPECT_FALSE(locked());
}

TEST_F(LiveEvent, EndsWhileInsideAndTheNextStartsAfresh) {
    Schedule(0.05);
    Enter();
    Wallet().AddCash(500);
    Play("tap \"Candy Kettles/tapButton\"");
    // Three minutes later the run is over, and the player is home.
    ASSERT_TRUE(
        rig.WaitUntil([this] { return !EventGameHandler::eGameHandler && rig.IsPlaying(); }, 300));
    EXPECT_FALSE(IsShown("EventEntry/enterButton"));

    // A day later the next run starts with a fresh save; the old one is summed up.
    Play("close 25h");
    Enter();
    ExpectTheSecondRunAfresh();
}

TEST_F(LiveEvent, TheNextRunIsOfferedWhileTheMainGamePlaysOnAndStartsAfresh) {
    Schedule(0.1, 0.1);
    Enter();
    Wallet().AddCash(500);
    Play("tap EventBottomBar/homeButton\ntap returnHomeCanvas/leaveButton");
    ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));

    // The first run ends, and the next one is offered without a new start: first its countdown,
    // then its way in, to a fresh save; the one before is summed up.
    ASSERT_TRUE(rig.WaitUntil([] { return !IsShown("mainEventAccessButton"); }, 600));
    Play("until mainEventAccessButton");
    Play("tap mainEventAccessButton\nuntil EventEntry/enterButton");
    EXPECT_THAT(TextOf("EventEntry/countdownText"), HasSubstr("Starts in"));
    Play("escape");
    rig.Wait(600);
    Play("tap mainEventAccessButton\nuntil EventEntry/enterButton\ntap EventEntry/enterButton");
    ASSERT_TRUE(rig.WaitUntil([] {
        const auto& root = EventGameHandler::eGameHandler;
        return root && root->loadingComplete;
    }));
    ExpectTheSecondRunAfresh();
}

TEST_F(LiveEvent, TimeAwayCountsAgainstTheEventsClockInBothScenes) {
    Schedule(0.5);
    Play("store PlayerSave/PlayerLevel 7");
    Start();
    const double before = EventController::Instace->timeLeftTillEnd;
    Play("away 10m");
    EXPECT_NEAR(EventController::Instace->timeLeftTillEnd, before - 600, 5);

    // Inside the event too; away across its end, the player is home on the return.
    Enter();
    const double inside = EventController::Instace->timeLeftTillEnd;
    Play("away 5m");
    EXPECT_NEAR(EventController::Instace->timeLeftTillEnd, inside - 300, 10);
    Play("away 25m");
    ASSERT_TRUE(
        rig.WaitUntil([this] { return !EventGameHandler::eGameHandler && rig.IsPlaying(); }, 10));
}

TEST_F(LiveEvent, ATimeTravelIsBoughtUsedAndJumpsEveryOpenLine) {
    Schedule(48);
    Enter();
    const int diamonds = Balance("DM");
    Play("tap EventTopBar/workerInfoButton\n"
         "tap EventWorkers/eWorkerInfoCanvas/storeButton\n"
         "tap timeTravel1h/buyButton\n"
         "tap ePurchaseConfirm/confirmButton\n"
         "until timeTravel1h/buyButton Use\n"
         "tap timeTravel1h/buyButton\n"
         "tap eTimeTravelUse/useButton\n"
         "until timeTravelActiveCanvas/confirmButton");
    // The kettle, though manual, makes an hour of cycles: 1800 of 3 candy.
    EXPECT_EQ(Candy(), 5400);
    EXPECT_EQ(Balance("DM"), diamonds - 20);
    EXPECT_EQ(Owned("timeTravel1h"), 0);
    EXPECT_EQ(Root().eventPlayerSave->TimeTravelsUsed, 1);
    EXPECT_THAT(TextOf("timeTravelActiveCanvas/descriptionText"), HasSubstr("1 Hour"));
    Play("tap timeTravelActiveCanvas/confirmButton");
    EXPECT_FALSE(IsShown("timeTravelActiveCanvas/confirmButton"));
}

TEST_F(LiveEvent, ACaughtDragonDropsIntoTheEventsWallet) {
    Schedule(48);
    Enter();
    // With the day's video drops given, the dragons carry what the server draws.
    Root().eventPlayerSave->PuffDropData.clear();
    Root().ePuff->TestPuff();
    ASSERT_TRUE(rig.WaitUntil([] { return EventGameHandler::eGameHandler->ePuff->IsFlying(); }));
    Play("tap EventPuff/DragonBody\n"
         "until EventPuff/PuffDrop/tileButton");
    EventPlayerSave& save = *Root().eventPlayerSave;
    EXPECT_EQ(save.TotalPuffsCaught, 1);
    // Kept in the save until it is collected, and offered again after a restart.
    ASSERT_TRUE(save.PuffDrop.has_value());
    const auto drop = engine::FromJson<EventPuff::PuffDrop>(engine::ParseJson(*save.PuffDrop));
    rig.Wait(31);
    Play("tap EventBottomBar/homeButton\ntap returnHomeCanvas/leaveButton");
    ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));
    Enter();
    const double cash = Wallet().Cash();
    const double workers = Wallet().Workers();
    const double candy = Candy();
    Play("tap EventPuff/PuffDrop/tileButton");
    if (drop.drop == "cash") {
        EXPECT_EQ(Wallet().Cash(), cash + drop.quantity);
    } else if (drop.drop == "workers") {
        EXPECT_GE(Wallet().Workers(), workers + drop.quantity);
    } else {
        EXPECT_EQ(Candy(), candy + drop.quantity);
    }
    EXPECT_FALSE(Root().eventPlayerSave->PuffDrop.has_value());
    EXPECT_FALSE(IsShown("EventPuff/PuffDrop/tileButton"));

    // A small drop of a resource is raised to ten thousand.
    Root().eventPlayerSave->PuffDrop =
        R"({"type": "Normal", "drop": "resourceA", "quantity": 2500})";
    rig.Wait(31);
    Play("tap EventBottomBar/homeButton\ntap returnHomeCanvas/leaveButton");
    ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));
    Enter();
    const double before = Candy();
    Play("tap EventPuff/PuffDrop/tileButton");
    EXPECT_EQ(Candy(), before + 10'000);
}

/// The drops that the day's half still holds for video dragons.
int DropsLeft(const EventPlayerSave& save, engine::DateTime now) {
    for (const PuffDropsDay& day : save.PuffDropData) {
        if (day.Date == now.Date()) {
            return static_cast<int>(now.Hour() >= 4 && now.Hour() < 16 ? day.AM.size()
                                                                       : day.PM.size());
        }
    }
    return -1;
}

TEST_F(LiveEvent, AVideoDragonGivesTheDaysNextDropForAVideoAndOnlyOnce) {
    Schedule(48);
    Enter();
    EventPlayerSave& save = *Root().eventPlayerSave;
    // A run of 49 hours has three days, each half with five drops of workers and five of cash.
    ASSERT_EQ(save.PuffDropData.size(), 3U);
    for (const PuffDropsDay& day : save.PuffDropData) {
        EXPECT_EQ(std::ranges::count(day.AM, "cash"), 5);
        EXPECT_EQ(std::ranges::count(day.PM, "workers"), 5);
    }
    const auto now = [] { return EventGameHandler::eGameHandler->timeNowUTC; };
    ASSERT_EQ(DropsLeft(save, now()), 10);

    Root().ePuff->TestPuff();
    ASSERT_TRUE(rig.WaitUntil([] { return EventGameHandler::eGameHandler->ePuff->IsFlying(); }));
    Play("tap EventPuff/DragonBody\n"
         "until ePuffVideoCanvas/videoAdWatchButton");
    rig.Wait(0.2);
    EXPECT_EQ(EventUIHandler::eUIHandler->CurrentWindow, "Puff Video");
    Play("tap ePuffVideoCanvas/videoAdWatchButton\n"
         "until HouseAd\n"
         "wait 6s\n"
         "until EventPuff/PuffDrop/tileButton");
    EXPECT_EQ(save.PuffVideosWatched, 1);
    EXPECT_EQ(DropsLeft(save, now()), 9);
    ASSERT_TRUE(save.PuffDrop.has_value());
    const auto drop = engine::FromJson<EventPuff::PuffDrop>(engine::ParseJson(*save.PuffDrop));
    EXPECT_EQ(drop.type, "Video");

    // Left uncollected and restored, it takes no second drop of the day.
    rig.Wait(31);
    Play("restart");
    Enter();
    EXPECT_EQ(DropsLeft(*Root().eventPlayerSave, now()), 9);
    const double cash = Wallet().Cash();
    const double workers = Wallet().Workers();
    Play("tap EventPuff/PuffDrop/tileButton");
    if (drop.drop == "cash") {
        EXPECT_EQ(Wallet().Cash(), cash + drop.quantity);
        EXPECT_GT(drop.quantity, 0);
    } else {
        EXPECT_GE(Wallet().Workers(), workers + drop.quantity);
    }
    EXPECT_FALSE(Root().eventPlayerSave->PuffDrop.has_value());

    // Every started day of a run has its lists, from today on and for a month at most.
    const auto start = engine::DateTime::FromCivil(2026, 3, 1, 18);
    EXPECT_EQ(PuffDropDays(start, start.AddDays(3.5), start).size(), 4U);
    EXPECT_EQ(PuffDropDays(start, start.AddDays(2), start).size(), 2U);
    EXPECT_EQ(PuffDropDays(start, start.AddDays(3.5), start.AddDays(2)).size(), 2U);
    EXPECT_EQ(PuffDropDays(start, start.AddDays(30'000), start.AddDays(5)).size(), 31U);
    const auto days = PuffDropDays(start, start.AddHours(1), start);
    ASSERT_EQ(days.size(), 1U);
    EXPECT_EQ(days[0].Date, engine::DateTime::FromCivil(2026, 3, 1));
}

/// The main game's settings in the event: the choices are the account's, written at once, and the
/// volumes are kept in the event save as well.
TEST_F(LiveEvent, TheEventsSettingsKeepTheAccountsChoicesAndReloadTheEventInANewLanguage) {
    Schedule(48);
    Enter();
    Play("tap EventTopBar/settingsButton\n"
         "expect Settings/MusicButton Music: ON\n"
         "absent Settings/RankingBtn\n"
         "absent Settings/FeedbackBtn\n"
         "drag Settings/fxVolSlider 0.5\n"
         "expect Settings/SFXButton Sounds: Off\n"
         "tap Settings/MusicButton\n"
         "tap Settings/PuffVibrateButton\n"
         "wait 1s");
    EXPECT_EQ(rig.Stored("PlayerSave")["RuntimeVariables"]["MusicVol"], "0.0001");
    EXPECT_EQ(rig.Stored("PlayerSave")["RuntimeVariables"]["EffectsVol"], "0.5");
    EXPECT_EQ(rig.Stored("PlayerSave")["RuntimeVariables"]["PuffVibrate"], "true");
    EXPECT_EQ(rig.Stored("EventPlayerSave")["RuntimeVariables"]["EffectsVol"], "0.5");

    // Another language saves and loads the event again, in that language and with those sounds.
    Play("tap Settings/languageButton\n"
         "tap languages/German\n"
         "wait 5s");
    ASSERT_TRUE(rig.WaitUntil([] {
        const auto& root = EventGameHandler::eGameHandler;
        return root && root->loadingComplete;
    }));
    EXPECT_EQ(rig.Stored("PlayerSave")["CurrentLanguage"], "German");
    EXPECT_EQ(AudioController::AC->EffectsLevel(), 0.5F);
    Play("tap EventTopBar/settingsButton\n"
         "expect Settings/MusicButton Musik: AUS\n"
         "expect Settings/languageButton Deutsch");
}

TEST_F(LiveEvent, TheTopWindowIsPublishedAndAnyWindowHoldsTheDragonBack) {
    Schedule(48);
    Enter();
    const auto top = [this] {
        rig.Wait(0.15);
        return std::string(EventUIHandler::eUIHandler->CurrentWindow);
    };
    EXPECT_EQ(top(), "Main");
    Root().ePuff->TestPuff();
    ASSERT_TRUE(rig.WaitUntil([] { return EventGameHandler::eGameHandler->ePuff->IsFlying(); }));
    EXPECT_TRUE(IsShown("EventPuff/DragonBody"));

    // Two windows open: the one earlier in the table gives the name, and the dragon waits.
    Play("tap EventTopBar/workerInfoButton");
    EXPECT_EQ(top(), "Worker Info");
    engine::Find<ProductionBoost>()->OpenProductionBoostPanel();
    EXPECT_EQ(top(), "Production Boost");
    rig.Wait(30);
    EXPECT_TRUE(Root().ePuff->IsFlying());
    EXPECT_FALSE(IsShown("EventPuff/DragonBody"));

    engine::Find<ProductionBoost>()->CloseProductionBoostPanel();
    Play("tap EventWorkers/eWorkerInfoCanvas/closeButton");
    EXPECT_EQ(top(), "Main");
    EXPECT_TRUE(IsShown("EventPuff/DragonBody"));

    Play("tap EventBottomBar/homeButton");
    EXPECT_EQ(top(), "Return Home");
    Play("tap returnHomeCanvas/closeButton");
    EXPECT_EQ(top(), "Main");

    // The welcome-back window names itself only when nothing else is open, and is no "Main".
    Root().eWelcomeBack->SetEnabled(true);
    EXPECT_EQ(top(), "Welcome Back");
    EXPECT_FALSE(IsShown("EventPuff/DragonBody"));
}

TEST_F(LiveEvent, AFailedSaveCoversTheSceneUntilTheNextOneGoesThrough) {
    Schedule(48);
    Enter();
    Play("fail UpdatePlayerData");
    Root().SetUserEventData("test");
    rig.Wait(1);
    EXPECT_TRUE(IsShown("ConnectionOverlay/errorText"));
    Play("online");
    Root().SetUserEventData("test");
    rig.Wait(1);
    EXPECT_FALSE(IsShown("ConnectionOverlay/errorText"));
}

TEST_F(LiveEvent, AnUnreadableEventSaveIsShownAndNeverWrittenOver) {
    Schedule(48);
    // Well-formed, so that the service keeps it as the running event's, but not a save.
    const std::string broken = R"({"CurrentEventInstanceId": 41, "PlayerLevel": "three"})";
    rig.WithPlayer([&broken](server::Player& player) {
        player.WriteText(server::Scope::Player, "EventPlayerSave", broken);
    });
    Enter(false);
    ASSERT_TRUE(rig.WaitUntil([] { return IsShown("EventSaveProblem/homeButton"); }));
    // Past the save loop's half minute, and on the way home, the broken text stays as it was.
    rig.Wait(31);
    Play("tap EventSaveProblem/homeButton");
    ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));
    std::optional<std::string> stored;
    rig.WithPlayer([&stored](server::Player& player) {
        stored = player.ReadText(server::Scope::Player, "EventPlayerSave");
    });
    EXPECT_EQ(stored, broken);
}

TEST_F(LiveEvent, ADamagedEventTableCostsTheEventAndNeverTheMainGame) {
    Schedule(48);
    const platform::Documents sound = rig.service->CurrentContent()->TitleTexts();
    const struct {
        const char* key;
        std::string text;
    } cases[] = {
        {"EventScheduler", R"({"Schedules": [{"EventID": "one"}]})"},
        {"EventScheduler", R"({"Schedules": 5})"},
        {"EventScheduler", sound.at("EventScheduler").substr(0, 20)},
        {"EventInfo", R"({"Events": {}})"},
        {"EventOneData", sound.at("EventOneData").substr(0, 100)},
    };
    for (const auto& [key, text] : cases) {
        rig.service->OverrideTitleData(key, text);
        Play("store PlayerSave/PlayerLevel 7");
        Start();
        rig.Wait(3);
        EXPECT_FALSE(IsShown("LoginErrorPopup")) << key << ' ' << text;
        EXPECT_FALSE(IsShown("mainEventAccessButton")) << key << ' ' << text;
        // Mended, the event is offered again at the next start.
        rig.service->OverrideTitleData(key, sound.at(key));
        Play("restart\nuntil mainEventAccessButton");
    }
}

TEST_F(LiveEvent, LeavingTheEventSceneSchedulesItsNoticesFromTheGatewaysSave) {
    Schedule(48);
    Enter();
    const auto noticeAfter = [this](const std::string& title) -> std::optional<double> {
        for (const platform::Notice& notice : platform::Notifications(rig.device).Scheduled()) {
            if (notice.title == title) {
                return (notice.fireTime - engine::DeviceLocalNow()).TotalSeconds();
            }
        }
        return std::nullopt;
    };
    // The catch-up counts four hours without the pass, eight with it; a frame has passed since.
    for (const auto& [pass, cap] : {std::pair{false, 14'400.0}, {true, 28'800.0}}) {
        PlayFabController::PFC->divozodIdorIsActive = pass;
        engine::World::Current().SetAway(true);
        rig.Frame();
        EXPECT_NEAR(noticeAfter("Candy Rush offline time maxed").value_or(0), cap, 1) << pass;
        EXPECT_TRUE(noticeAfter("It's that time again!"));
        engine::World::Current().SetAway(false);
        rig.Frame();
    }
}

TEST_F(LiveEvent, TheDebugPanelAdvancesTheEventAndResetsItsRun) {
    Schedule(48);
    rig.device.debug = true;
    Enter();
    Line("Candy Kettles").BusinessState->SpeedTier = 1;
    const double candy = Candy();
    // An automated kettle makes 3 candy a second: an hour's worth.
    Play("tap debugButton\ntap \"Debug/Main Event/Advance 60 Minutes\"");
    EXPECT_NEAR(Candy(), candy + 3600 * 3, 3);
    EXPECT_FALSE(IsShown("Debug/setLevelButton"));

    Root().eventPlayerSave->TotalPuffsCaught = 5;
    Play("tap debugButton\ntap \"Debug/Main Event/Event Reset Progress\"");
    ASSERT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }));
    EXPECT_TRUE(rig.Stored("EventPlayerSave").is_null());
    Enter();
    EXPECT_EQ(Root().eventPlayerSave->TotalPuffsCaught, 0);
}

TEST_F(LiveEvent, TradesWaitOnTheirPopupAndOnlyCollectedOnesRaiseTheWorkers) {
    Schedule(48);
    Enter();
    EventPlayerSave& save = *Root().eventPlayerSave;
    const auto& kitchen = EventBuildings()[0];
    const std::string popup = "EventWorkers/WorkerPopups/budsWorkers/collectWorkers";
    // Building A's one worker a second, whatever the upgrade levels.
    save.B1WorkersLevel = 3;
    Wallet().SetResource(kitchen, 9);
    rig.Wait(1.1);
    EXPECT_FALSE(IsShown(popup));
    EXPECT_EQ(save.WorkersPerSecond, 1);

    // At 1,000 candy with one trade collected, two wait; the rate rises only when collected.
    save.ResourceATrades = 1;
    Wallet().SetResource(kitchen, 1000);
    rig.Wait(0.2);
    EXPECT_EQ(TextOf(popup), "2");
    const double waiting = save.WorkersPerSecond;
    Play("tap " + popup);
    EXPECT_EQ(save.ResourceATrades, 3);
    EXPECT_GT(save.WorkersPerSecond, waiting);
    EXPECT_FALSE(IsShown(popup));

    // Spent below a power of ten, the candy takes no trade back.
    Wallet().SetResource(kitchen, 5);
    rig.Wait(0.2);
    EXPECT_EQ(save.ResourceATrades, 3);
    Play("tap EventTopBar/workerInfoButton");
    EXPECT_THAT(TextOf("EventWorkers/eWorkerInfoCanvas/factoryWPStext"), HasSubstr("0"));
    EXPECT_THAT(TextOf("EventWorkers/eWorkerInfoCanvas/totalText"),
                HasSubstr(engine::ToText(save.WorkersPerSecond)));
}

TEST_F(LiveEvent, EachBuildingsWaitingTradesFollowItsOwnResource) {
    Schedule(48);
    Enter();
    EventPlayerSave& save = *Root().eventPlayerSave;
    save.ResourceATrades = save.ResourceBTrades = save.ResourceCTrades = 0;
    const std::array<std::string, 3> popups{"budsWorkers", "extractsWorkers", "munchiesWorkers"};
    struct Step {
        int building;
        double amount;
        /// The trades that each building's popup offers after it.
        std::array<int, 3> offered;
    };
    // Each resource is set in turn, so that one changes while the other two stand; one that
    // falls below a power of ten keeps the trades it offers.
    const Step steps[] = {
        {0, 1000, {3, 0, 0}}, {1, 100, {3, 2, 0}},   {0, 99999, {4, 2, 0}},
        {2, 10, {4, 2, 1}},   {1, 999.5, {4, 2, 1}}, {0, 100000, {5, 2, 1}},
        {1, 1000, {5, 3, 1}}, {2, 9, {5, 3, 1}},     {2, 1e6, {5, 3, 6}},
    };
    for (const Step& step : steps) {
        Wallet().SetResource(EventBuildings()[static_cast<size_t>(step.building)], step.amount);
        for (const EventBuilding& building : EventBuildings()) {
            const auto index = static_cast<size_t>(building.index);
            const int perTrade = Root().Definition().GlobalVariables.*building.tradesMultiplier;
            // The popups of the buildings not yet open are hidden, and written all the same.
            const auto* button =
                dynamic_cast<const ui::Button*>(engine::Find<EventWorkers>()->FindChild(
                    "WorkerPopups/" + popups[index] + "/collectWorkers"));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetText(), step.offered[index] > 0
                                             ? std::to_string(step.offered[index] * perTrade)
                                             : button->GetText())
                << step.building << " at " << step.amount << ", building " << index;
        }
    }
}

/// Buys the missing cash once, though its answer is lost, and nothing when the server is never
/// reached.
TEST_F(LiveEvent, MissingCashIsBoughtOnlyWhenTheServerTakesTheDiamonds) {
    enum class Mishap { None, Failed, AnswerLost };
    Schedule(48);
    Enter();
    Play("grant diamonds 10");
    Wallet().RefreshInventory();
    rig.Wait(1);
    for (const Mishap mishap : {Mishap::None, Mishap::Failed, Mishap::AnswerLost}) {
        const int diamonds = Balance("DM");
        const double cash = Wallet().Cash();
        const int spent = Root().eventPlayerSave->DiamondsSpent;
        if (mishap == Mishap::Failed) {
            rig.Line().Fail("EventPurchaseCashWithDiamonds");
        } else if (mishap == Mishap::AnswerLost) {
            rig.Line().DropAnswer("EventPurchaseCashWithDiamonds", 1);
        }
        // Just over 2,500 cash costs two diamonds.
        engine::Find<NotEnoughCashPopup>()->OpenNotEnoughCash(2500.01);
        EXPECT_THAT(TextOf("eNotEnoughCash/purchaseButton"), HasSubstr("2"));
        Play("tap eNotEnoughCash/purchaseButton");
        ASSERT_TRUE(rig.WaitUntil([this] { return !IsShown("eNotEnoughCash/purchaseButton"); }));
        rig.Line().Heal();
        const bool bought = mishap != Mishap::Failed;
        EXPECT_DOUBLE_EQ(Wallet().Cash(), cash + (bought ? 2500.01 : 0)) << int(mishap);
        EXPECT_EQ(Root().eventPlayerSave->DiamondsSpent, spent + (bought ? 2 : 0));
        EXPECT_EQ(Balance("DM"), diamonds - (bought ? 2 : 0));
        EXPECT_EQ(Wallet().Diamonds(), Balance("DM"));
    }

    // Short of diamonds, with no shop in the event that sells them, the button cannot be pressed.
    engine::Find<NotEnoughCashPopup>()->OpenNotEnoughCash(25'000 * 100.0);
    EXPECT_TRUE(IsShown("eNotEnoughCash/notEnoughDiamondsText"));
    EXPECT_THROW(Play("tap eNotEnoughCash/purchaseButton"), std::exception);
}

/// The event's cash lives on the device: a purchase whose every answer is lost and whose game is
/// then killed is sent again at the next start, and credited once.
TEST_F(LiveEvent, AMissingCashPurchaseWhoseAnswerIsLostIsCreditedOnceAfterARestart) {
    Schedule(48);
    Enter();
    Play("grant diamonds 10");
    Wallet().RefreshInventory();
    rig.Wait(1);
    const int diamonds = Balance("DM");
    const double cash = Wallet().Cash();
    rig.Line().DropAnswer("EventPurchaseCashWithDiamonds");
    engine::Find<NotEnoughCashPopup>()->OpenNotEnoughCash(2500.01);
    Play("tap eNotEnoughCash/purchaseButton");
    ASSERT_TRUE(rig.WaitUntil([this] { return !IsShown("eNotEnoughCash/purchaseButton"); }));
    EXPECT_DOUBLE_EQ(Wallet().Cash(), cash);
    EXPECT_EQ(Balance("DM"), diamonds - 2);
    rig.Line().Heal();

    for (int start = 0; start < 2; ++start) {
        Play("restart");
        Enter();
        rig.Wait(2);
        EXPECT_DOUBLE_EQ(Wallet().Cash(), cash + 2500.01) << start;
        EXPECT_EQ(Balance("DM"), diamonds - 2);
        EXPECT_EQ(Root().eventPlayerSave->DiamondsSpent, 2);
        EXPECT_FALSE(Root().eventPlayerSave->RuntimeVariables.contains("CashPurchaseOwed"));
    }
}

/// Unlike the main game's, the event's videos are not loaded again after they failed to load.
TEST_F(LiveEvent, AnEventVideoThatFailsToLoadIsNotTriedAgain) {
    Schedule(48);
    Enter(false);
    engine::Shared<platform::AdNetwork>().loadFailures = 2;
    ASSERT_TRUE(rig.WaitUntil([] {
        const auto& root = EventGameHandler::eGameHandler;
        return root && root->loadingComplete;
    }));
    rig.Wait(30);
    ASSERT_EQ(engine::Shared<platform::AdNetwork>().loadFailures, 0);
    Play("tap EventBottomBar/boostButton\n"
         "until eProductionBoostCanvas/watchButton");
    EXPECT_FALSE(static_cast<ui::Button&>(drive::RequireShown("eProductionBoostCanvas/watchButton"))
                     .IsInteractable());
    EXPECT_FALSE(Root().ePuff->offer.videoAdWatchButton.IsInteractable());
}

TEST_F(LiveEvent, AVideoDoublesTheLinesForFourHoursUpToTwelve) {
    Schedule(48);
    Enter();
    EventPlayerSave& save = *Root().eventPlayerSave;
    EventBusiness& kettles = Line("Candy Kettles");
    const double single = kettles.GetProduction(false);
    auto& boost = *engine::Find<ProductionBoost>();

    // The event's own video, counted into the event save.
    Play("tap EventBottomBar/boostButton\n"
         "until eProductionBoostCanvas/watchButton\n"
         "tap eProductionBoostCanvas/watchButton\n"
         "until HouseAd\n"
         "wait 6s\n"
         "until EventBottomBar/boostActiveText");
    EXPECT_EQ(save.VideosWatched, 1);
    save.ProductionBoostTimeLeft = 0;
    rig.Wait(1.5);

    boost.OnProductionBoostWatch();
    rig.Wait(1.5);
    EXPECT_NEAR(save.ProductionBoostTimeLeft, 14'399, 1);
    EXPECT_TRUE(save.ProductionBoost);
    EXPECT_EQ(kettles.GetProduction(false), 2 * single);
    EXPECT_TRUE(IsShown("EventBottomBar/boostActiveText"));

    // A grant past eight hours ends at twelve; the watch button returns below 11.5 hours.
    save.ProductionBoostTimeLeft = 30'000;
    boost.OnProductionBoostWatch();
    EXPECT_EQ(save.ProductionBoostTimeLeft, 43'200);

    // The last second runs out, and the call to action returns.
    save.ProductionBoostTimeLeft = 1;
    rig.Wait(2.5);
    EXPECT_EQ(save.ProductionBoostTimeLeft, 0);
    EXPECT_FALSE(save.ProductionBoost);
    EXPECT_EQ(kettles.GetProduction(false), single);
    EXPECT_TRUE(IsShown("EventBottomBar/boostCTA"));
}

} // namespace
} // namespace game
