/*
 * Runs whole games under random trouble and requires that they stay sound. Each seed drives a rig
 * and a set of dice. Some tests play thousands of steps with outages, clock jumps and restarts
 * between them, then compare the save before and after a kill. Others play an account for a while,
 * damage one stored document, title text or request at a time, and require that the game plays on
 * or refuses without writing. The live-event tests first pin a calendar to the server's clock and
 * restart the game, so that it starts with those runs.
 */
#include "support/GameTest.h"

#include "engine/Numbers.h"
#include "game/core/GameHandler.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/production/BusinessHandler.h"
#include "server/Content.h"
#include "server/Registry.h"
#include "server/events/EventCalendar.h"
#include "server/export/ExportPlan.h"
#include "tools/rig/AutoPlayer.h"

namespace {

using engine::Json;
using game::GameHandler;

/// VERDONA_SEEDS=200 makes these short runs long ones.
int SeedCount() {
    const char* wanted = std::getenv("VERDONA_SEEDS");
    // With no number to read there are two runs, with the seeds 1 and 2.
    return engine::ParseInt(wanted ? wanted : "").value_or(2);
}

class Endurance : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The test's parameter seeds the rig here and the dice below, so a failing seed can be run
    // again by its number.
    Endurance() : GameTest({.seed = static_cast<std::uint64_t>(GetParam())}) {
        rig.verbose = std::getenv("VERDONA_LOG") != nullptr;
    }

    // Returns a copy, so the list may be a temporary and the caller may change what it gets. The
    // list must not be empty, since there would be no element to point at. The upper bound of
    // Range is left out, which keeps the index inside the list.
    template <class List> auto Pick(const List& list) {
        return *std::next(std::begin(list), dice.Range(0, static_cast<int>(std::size(list))));
    }

    /// A player with every feature open, and the means to use them.
    void StartLate() {
        Play("include parts/busy-buildings.txt\ngrant cash 3000000\ngrant diamonds 3000\n"
             "grant research 500\ngrant networth 50000\nwait 1s");
    }

    /// One of the things that go wrong in the wild.
    void Misfortune() {
        const auto calls = rig.Line().Calls();
        // Trouble is aimed at a call that the game has really sent; GetTime stands in while none
        // has been.
        const std::string call = calls.empty() ? "GetTime" : Pick(calls).name;
        const std::function<void()> misfortunes[] = {
            [&] { rig.Line().Fail(call, dice.Range(1, 6)); },
            [&] { rig.Line().DropAnswer(call, dice.Range(1, 3)); },
            [&] { rig.Line().Delay(call, dice.Range(1, 150), 3); },
            [&] {
                // Heal ends the outage within this same step, so the steps that follow start with
                // a working line again.
                rig.Line().SetOffline(true);
                rig.Wait(dice.Range(1, 40));
                rig.Line().Heal();
            },
            [&] { rig.deviceClock.Advance(dice.Range(-200'000, 200'000)); },
            [&] {
                rig.Away(Pick(std::array{1, 30, 900, 20'000}));
            },
            [&] {
                // Asked before the game goes down, because a launch starts outside the event and
                // the answer would be lost.
                const bool inside = InTheEvent();
                dice.Range(0, 2) ? rig.Kill() : rig.Close();
                rig.Launch();
                if (inside) {
                    EnterTheEvent();
                }
            },
            [&] {
                // The delay is set first, so that the way into or out of the event may have to
                // wait for a slow answer.
                rig.Line().Delay(call, dice.Range(1, 150), 3);
                InTheEvent() ? LeaveTheEvent() : EnterTheEvent();
            },
            [&] { rig.Line().DropAnswer(Pick(claims), 1); },
            [&] {
                // Runs without a pinned calendar have no event ends. The front one is the end of
                // the short run; once that is more than two minutes past, JumpTo does nothing.
                if (!eventEnds.empty()) {
                    JumpTo(eventEnds.front());
                }
            },
            [&] { JumpTo(NextRaceEnd()); },
        };
        Pick(misfortunes)();
    }

    // --- The live event ---
    /// The calls that grant what the event gives.
    static constexpr std::array claims{
        "ClaimEventProgressRewards", "ClaimEventRankRewards", "ClaimTrainEventRewards",
        "EventShopPurchase",         "OpenEventContainer",    "EventPurchaseCashWithDiamonds"};

    /// A calendar pinned to the server's clock: a short run of the event from an hour ago to half
    /// an hour from now, and one of two months a minute after it.
    void PinShortEvents() {
        const engine::DateTime now = rig.serverClock.UtcNow();
        // Kept for later: Misfortune jumps to the first end, and ExpectTheEndedEventSettled passes
        // the last.
        eventEnds = {now.AddHours(0.5), now.AddDays(60)};
        const auto run = [](int instance, engine::DateTime start, engine::DateTime end) {
            return Json{{"EventID", 1},
                        {"DataName", "EventOneData"},
                        {"EventInstanceID", instance},
                        {"StartTime", start.ToUsText()},
                        {"EndTime", end.ToUsText()}};
        };
        // An hour divided by 60 is the one-minute gap. Run 41 lasts from 60 minutes ago to 30
        // minutes from now, and run 42 starts at minute 31.
        const Json schedules =
            Json::array({run(41, now.AddHours(-1), eventEnds[0]),
                         run(42, eventEnds[0].AddHours(1.0 / 60), eventEnds[1])});
        rig.service->OverrideTitleData("EventScheduler",
                                       engine::DumpJson({{"Schedules", schedules}}));
    }

    // An event that is still loading counts as outside. When this is true the handler exists, and
    // ExpectSoundEventBalances relies on that when it reads the wallet.
    static bool InTheEvent() {
        const auto& root = game::EventGameHandler::eGameHandler;
        return root && root->loadingComplete;
    }

    // Taps the first match only and returns at once, because the tap may change what is on the
    // screen. False means that nothing matched, which most callers accept.
    bool TapIfShown(std::string_view path) {
        for (ui::Button* button : drive::Screen().Buttons(path)) {
            hands.Press(*button);
            hands.Release();
            return true;
        }
        return false;
    }

    /// As a player does from the main screen, when the event is offered.
    void EnterTheEvent() {
        // The waits may run out without an error, so this is only an attempt. A caller that needs
        // to be inside must ask InTheEvent afterwards.
        rig.WaitUntil([this] { return rig.IsPlaying(); }, 30);
        // The way in is offered once the calendar has come.
        rig.WaitUntil([] { return IsShown("mainEventAccessButton"); }, 2);
        TapIfShown("WelcomeBack/continueButton");
        if (TapIfShown("mainEventAccessButton")) {
            rig.Wait(0.5);
            TapIfShown("EventEntry/enterButton");
            rig.WaitUntil(InTheEvent, 10);
        }
    }

    void LeaveTheEvent() {
        // Outside the event there is no such button and nothing happens. The short wait gives the
        // question about leaving time to appear.
        if (TapIfShown("EventBottomBar/homeButton")) {
            rig.Wait(0.3);
            TapIfShown("returnHomeCanvas/leaveButton");
        }
    }

    /// Both clocks, or the server's alone, to a moment around that one.
    void JumpTo(engine::DateTime moment) {
        // The dice put the landing a little before or after the moment: with 1800 seconds to go,
        // the jump is 1795 to 1919 seconds long.
        const double seconds =
            (moment - rig.serverClock.UtcNow()).TotalSeconds() + dice.Range(-5, 120);
        // The clocks are never turned back here, so a moment that is well past is left alone.
        if (seconds <= 0) {
            return;
        }
        dice.Range(0, 2) ? rig.Away(seconds) : rig.serverClock.Advance(seconds);
    }

    engine::DateTime NextRaceEnd() const {
        const auto plan = server::ExportPlan::Of(*rig.service->CurrentContent());
        const server::Race latest = server::LatestRace(plan, rig.serverClock.UtcNow());
        // The latest race may already be over; then the end of the one numbered after it is the
        // next to come.
        return latest.end > rig.serverClock.UtcNow()
                   ? latest.end
                   : server::RaceNumbered(plan, latest.number + 1).end;
    }

    /// The event's wallet in the scene and in its stored save, and the server's currencies that it
    /// spends.
    void ExpectSoundEventBalances() {
        std::vector<double> balances;
        for (const char* currency : {"CS", "DM", "RS"}) {
            balances.push_back(Balance(currency));
        }
        // The scene's wallet can be read only while the event is loaded. The stored save is
        // checked from the main game too, and may be missing before the first visit.
        if (InTheEvent()) {
            const game::EventInventory& wallet = *game::EventGameHandler::eGameHandler->eInventory;
            balances.insert(balances.end(), {wallet.Cash(), wallet.Workers()});
            for (const auto& building : game::EventBuildings()) {
                balances.push_back(wallet.Resource(building));
            }
        }
        const Json save = rig.Stored("EventPlayerSave");
        for (const char* key :
             {"WorkerUnits", "CashUnits", "ResourceAUnits", "ResourceBUnits", "ResourceCUnits"}) {
            if (save.is_object() && save.contains(key)) {
                balances.push_back(save[key].get<double>());
            }
        }
        // NaN fails both comparisons, so this refuses it along with negative and infinite amounts.
        EXPECT_THAT(balances, testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(INFINITY))));
    }

    /// After the last run's end, nothing of it is played again: its documents are settled on the
    /// next start and the main screen offers no way into it.
    void ExpectTheEndedEventSettled() {
        rig.Close();
        // Time passes while the game is closed, to a minute beyond the end of the second run, so
        // it is the next start that has to settle the event.
        rig.PassTime((eventEnds.back() - rig.serverClock.UtcNow()).TotalSeconds() + 60);
        Start();
        rig.Wait(2);
        TapIfShown("WelcomeBack/continueButton");
        for (const std::string& key : server::EventCalendar::EventKeys()) {
            EXPECT_TRUE(rig.Stored(key).is_null()) << key;
        }
        // The main screen may still show its event button. In that case the window behind it must
        // have no button to enter.
        if (TapIfShown("mainEventAccessButton")) {
            rig.Wait(0.5);
        }
        EXPECT_FALSE(IsShown("EventEntry/enterButton")) << drive::Look();
        EXPECT_FALSE(InTheEvent());
    }

    /// A late account inside the live event, with its every kind of document.
    void PlayTheEventForAWhile() {
        StartLate();
        PinShortEvents();
        rig.Close();
        Start();
        rig.frameLength = 0.1;
        for (int i = 0; i < 400; ++i) {
            // A random tap may lead out of the event, so a step that finds itself outside goes
            // back in instead of tapping.
            InTheEvent() ? TapAnything() : EnterTheEvent();
        }
        LeaveTheEvent();
        rig.Close();
    }

    /// With damaged data the event either plays, or says that it cannot and writes nothing. Damaged
    /// title data of the event costs at most the event: the main game still loads.
    void EnterTheEventOnDamagedData(bool mainGameLoads = false) {
        // Taken before the launch, so that anything the game writes from its start on shows up as
        // a difference.
        const platform::Documents before = StoredDocuments();
        rig.Launch();
        if (mainGameLoads) {
            EXPECT_TRUE(rig.WaitUntil([this] { return rig.IsPlaying(); }, 30)) << drive::Look();
        }
        EnterTheEvent();
        for (int i = 0; i < 30; ++i) {
            TapAnything();
        }
        if (IsShown("LoginErrorPopup") || IsShown("EventSaveProblem/homeButton")) {
            rig.Kill();
            EXPECT_EQ(StoredDocuments(), before);
        }
        rig.Kill();
        rig.TakeFaults();
    }

    // Filled by PinShortEvents with the end of the short run and then of the long one; empty in
    // tests that pin no calendar.
    std::vector<engine::DateTime> eventEnds;

    void TapAnything() {
        if (const auto buttons = drive::Screen().AllButtons(); !buttons.empty()) {
            ui::Button& button = *Pick(buttons);
            // The log keeps the path of each tapped button, so that the way to a failure can be
            // followed.
            engine::Log("tap " + button.Path());
            hands.Press(button);
            hands.Release();
        }
        // A tenth of a second is listed twice and so comes up in two of five taps.
        rig.Wait(Pick(std::array{0.0, 0.1, 0.1, 0.3, 1.0}));
    }

    /// Plays through misfortunes, and then requires a game that is whole.
    void Endure(int steps, const std::function<void()>& step) {
        for (int i = 0; i < steps; ++i) {
            // A tap may ask the game to quit. The request is cleared as it is read, so that one
            // request leads to one launch.
            if (std::exchange(rig.device.quitRequested, false) || IsShown("LoginErrorPopup")) {
                rig.Launch();
            }
            // One step in 40 on average is a misfortune, which makes about 62 in a run of 2500.
            dice.Range(0, 40) == 0 ? Misfortune() : step();
            // Faults are taken after each step, so that one is reported with the step that caused
            // it.
            ASSERT_THAT(rig.TakeFaults(), testing::IsEmpty()) << "at step " << i;
        }
        // Failures still waiting on the line would disturb the checks below, so they are cleared
        // first and the game gets time to recover.
        rig.Line().Heal();
        rig.Wait(5);
        if (IsShown("LoginErrorPopup")) {
            rig.Launch();
        }
        ReturnToTheMainScreen();
        ExpectSoundBalances();

        rig.Wait(65);
        // A copy, since the save in the handler is replaced at the next start. The game is killed
        // and not closed, so the level and the chest count must already have been stored.
        const game::MagnorClasses::PlayerSave before = *GameHandler::GH->PlayerSave;
        rig.Kill();
        Start();
        EXPECT_EQ(GameHandler::GH->PlayerSave->PlayerLevel, before.PlayerLevel);
        EXPECT_EQ(GameHandler::GH->PlayerSave->LifetimeChestsCollected,
                  before.LifetimeChestsCollected);
    }

    void ReturnToTheMainScreen() {
        drive::AutoPlayer player(rig, hands, printed);
        // The automatic player goes on until the main game is running with no modal window over
        // it, wherever the last step left the screen.
        while (!rig.IsPlaying() || drive::Screen().modal) {
            player.Step();
        }
        EXPECT_TRUE(IsShown("BuildingTabs") && IsShown("TopBar") && IsShown("BottomBar"))
            << drive::Look();
    }

    static void ExpectSoundBalances() {
        const auto& save = *GameHandler::GH->PlayerSave;
        std::vector<double> balances{save.WorkerUnits, save.ResourceAUnits, save.ResourceBUnits,
                                     save.ResourceCUnits};
        for (const auto& line : engine::Find<game::BusinessHandler>()->BusinessStates) {
            balances.push_back(line.CurrentUnits);
        }
        EXPECT_THAT(balances, testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(INFINITY))));
    }

    /// Damages one value somewhere in a document.
    void Mutate(Json& value) {
        // Goes one level deeper seven times in eight, so a value three levels down is reached in
        // about two of three tries. Otherwise, or at a plain value or an empty container, the
        // value itself is replaced. That can be the whole document.
        if (value.is_structured() && !value.empty() && dice.Range(0, 8) > 0) {
            Mutate(*std::next(value.begin(), dice.Range(0, static_cast<int>(value.size()))));
            return;
        }
        // The replacements mix wrong types with extreme numbers: 2000000000 still fits a 32-bit
        // integer but its double does not, and 1e300 fits no integer type.
        value = Pick(Json::parse(
            R"([null, -1, 0, 99, 2000000000, 1e300, "", "junk", "NaN", [], {}, [[]]])"));
    }

    std::string Mutated(const std::string& text) {
        // One time in six the text is cut off at a random place, as by a broken write, and may end
        // up empty. The other times it stays well-formed JSON with one value changed.
        if (dice.Range(0, 6) == 0) {
            return text.substr(0, dice.Range(0, static_cast<int>(text.size())));
        }
        Json document = Json::parse(text);
        Mutate(document);
        return document.dump();
    }

    platform::Documents StoredDocuments() {
        platform::Documents documents;
        rig.WithPlayer(
            [&](server::Player& player) { documents = player.Documents(server::Scope::Player); });
        return documents;
    }

    /// With damaged data the game either plays, or says that it cannot and writes nothing.
    void StartOnDamagedData() {
        const platform::Documents before = StoredDocuments();
        rig.frameLength = 0.1;
        rig.Launch();
        rig.Wait(3);
        for (int i = 0; i < 30; ++i) {
            TapAnything();
        }
        if (IsShown("LoginErrorPopup")) {
            // Closed and not killed: even an orderly end must leave refused documents as they
            // were.
            rig.Close();
            EXPECT_EQ(StoredDocuments(), before);
        }
        rig.Kill();
        // A value that is well-formed but senseless may well be refused by the feature that meets
        // it.
        rig.TakeFaults();
    }

    /// A late account with every kind of document, and the calls that made it.
    std::vector<platform::FaultyTransport::SentCall> PlayForAWhile() {
        StartLate();
        drive::AutoPlayer player(rig, hands, printed);
        for (int i = 0; i < 600; ++i) {
            player.Step();
        }
        // Copied before the game closes, so calls sent while closing are not among them.
        auto calls = rig.Line().Calls();
        rig.Close();
        return calls;
    }

    // The factor keeps the dice from starting on the rig's own seed: seed 2 gives 15838 here.
    engine::Random dice{static_cast<std::uint64_t>(GetParam()) * 7919};
};

TEST_P(Endurance, ANewPlayerPlaysThroughMisfortunes) {
    Start();
    drive::AutoPlayer player(rig, hands, printed);
    Endure(2500, [&] { player.Step(); });
}

TEST_P(Endurance, RandomTapsBreakNothing) {
    StartLate();
    rig.frameLength = 0.1;
    Endure(2500, [this] { TapAnything(); });
}

TEST_P(Endurance, ALiveEventIsPlayedThroughMisfortunesAndEndsForGood) {
    StartLate();
    PinShortEvents();
    rig.frameLength = 0.1;
    rig.Close();
    Start();
    EnterTheEvent();
    // Without this the whole run could pass in the main game and prove nothing about the event.
    ASSERT_TRUE(InTheEvent()) << drive::Look();
    drive::AutoPlayer player(rig, hands, printed);
    Endure(2500, [&] {
        // A third of the steps are sensible moves and the rest random taps. The balances are
        // checked about 25 times on the way, and a player found outside is now and then led back
        // in.
        if (dice.Range(0, 3) == 0) {
            player.Step();
        } else {
            TapAnything();
        }
        if (dice.Range(0, 10) == 0 && !InTheEvent()) {
            EnterTheEvent();
        }
        if (dice.Range(0, 100) == 0) {
            ExpectSoundEventBalances();
        }
    });
    ExpectTheEndedEventSettled();
}

TEST_P(Endurance, ADamagedSaveIsPlayedOrLeftAlone) {
    PlayForAWhile();
    const platform::Documents sound = StoredDocuments();
    for (int i = 0; i < 25; ++i) {
        const auto [key, text] = Pick(sound);
        platform::Documents damaged = sound;
        damaged[key] = Mutated(text);
        engine::Log(key + " is now " + damaged[key]);
        // All documents are written back, not just the damaged one, so damage from an earlier
        // round does not add up.
        rig.WithPlayer([&](server::Player& player) {
            for (const auto& [name, document] : damaged) {
                player.WriteText(server::Scope::Player, name, document);
            }
        });
        StartOnDamagedData();
    }
}

TEST_P(Endurance, DamagedTitleDataIsPlayedOrRefused) {
    PlayForAWhile();
    const platform::Documents sound = rig.service->CurrentContent()->TitleTexts();
    for (int i = 0; i < 25; ++i) {
        const auto [key, text] = Pick(sound);
        const std::string damaged = Mutated(text);
        engine::Log(key + " is now " + damaged);
        rig.service->OverrideTitleData(key, damaged);
        StartOnDamagedData();
        // The original text is put back after each round, so only one title text is damaged at a
        // time. The player's own documents carry over from round to round.
        rig.service->OverrideTitleData(key, text);
    }
}

TEST_P(Endurance, ADamagedEventSaveIsPlayedOrLeftAlone) {
    PlayTheEventForAWhile();
    const platform::Documents sound = StoredDocuments();
    std::vector<std::string> keys;
    for (const std::string& key : server::EventCalendar::EventKeys()) {
        if (sound.contains(key)) {
            keys.push_back(key);
        }
    }
    // Shows that the event was really played; otherwise there might be little of it to damage.
    ASSERT_THAT(keys, testing::Contains("EventBusinessStates"));
    for (int i = 0; i < 25; ++i) {
        const std::string key = Pick(keys);
        platform::Documents damaged = sound;
        damaged[key] = Mutated(sound.at(key));
        engine::Log(key + " is now " + damaged[key]);
        rig.WithPlayer([&](server::Player& player) {
            for (const auto& [name, document] : damaged) {
                player.WriteText(server::Scope::Player, name, document);
            }
        });
        EnterTheEventOnDamagedData();
    }
}

TEST_P(Endurance, DamagedEventTitleDataIsPlayedOrRefused) {
    PlayTheEventForAWhile();
    const platform::Documents sound = StoredDocuments();
    for (int i = 0; i < 25; ++i) {
        const std::string key = Pick(std::array{"EventOneData", "EventScheduler"});
        const std::string text = rig.service->CurrentContent()->TitleTexts().at(key);
        const std::string damaged = Mutated(text);
        engine::Log(key + " is now " + damaged);
        rig.service->OverrideTitleData(key, damaged);
        rig.WithPlayer([&](server::Player& player) {
            for (const auto& [name, document] : sound) {
                player.WriteText(server::Scope::Player, name, document);
            }
        });
        // Only the event's own title data is damaged here, so the main game is required to load.
        EnterTheEventOnDamagedData(true);
        rig.service->OverrideTitleData(key, text);
    }
}

TEST_P(Endurance, ADamagedRequestIsRefusedOrHarmless) {
    std::map<std::string, Json> samples;
    for (const auto& call : PlayForAWhile()) {
        // A later call of the same name replaces the earlier one, which leaves one sample body for
        // each name.
        samples[call.name] = call.body;
    }
    // Signs in to the account that has just played, without creating one, so the damaged requests
    // meet a full set of documents.
    const Json login{{"deviceId", rig.device.Identifier()}, {"createAccount", false}};
    const std::string session =
        Json::parse(rig.service->Handle({"LoginWithDevice", "", login.dump()}).body).at("session");
    for (int i = 0; i < 1000; ++i) {
        auto [name, body] = Pick(samples);
        Mutate(body);
        const bool isFunction = server::Function::Find(name) != nullptr;
        // Server functions are sent by name inside ExecuteFunction, with the damaged body as their
        // argument; other calls take the body directly.
        const Json request = isFunction ? Json{{"name", name}, {"argument", body}} : body;
        const auto answer =
            rig.service->Handle({isFunction ? "ExecuteFunction" : name, session, request.dump()});
        // A refusal is fine, but a status of 500 or more or a script error means that the damage
        // got past the checks.
        EXPECT_LT(answer.status, 500) << name << ' ' << body;
        EXPECT_THAT(answer.body, testing::Not(testing::HasSubstr("\"ScriptError\"")))
            << name << ' ' << body;
    }
    EXPECT_THAT((std::array{Balance("CS"), Balance("DM"), Balance("RS")}),
                testing::Each(testing::Ge(0)));
}

// The end of the range is left out, hence the added one. Each test's name ends in its seed.
INSTANTIATE_TEST_SUITE_P(Seed, Endurance, testing::Range(1, SeedCount() + 1),
                         testing::PrintToStringParamName());

} // namespace
