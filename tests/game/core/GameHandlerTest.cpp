/*
 * Checks how the game keeps its save and what it makes of time that passed without it. Most tests
 * start a game, change the live save, let the rig pass time, leave or kill the game, and then
 * compare the live save with the one stored on the server. A reload builds a new handler, so the
 * tests look the handler and its save up again afterwards. The last tests cover the wheel, the
 * reward list, the agreement and the frame counter.
 */
#include "game/core/GameHandler.h"

#include "game/backend/PlayFabController.h"
#include "game/core/CycleCount.h"
#include "game/core/GlobalVariables.h"
#include "game/core/screens/ConsentWindows.h"
#include "game/core/screens/RewardList.h"
#include "game/core/screens/WelcomeBack.h"
#include "game/production/Business.h"
#include "game/production/BusinessHandler.h"
#include "game/rewards/tiles/StoreReward.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Reaches the save through the current handler; take it anew after a reload instead of keeping the
// reference.
MagnorClasses::PlayerSave& Save() {
    return *GameHandler::GH->PlayerSave;
}

TEST(CountCycles, GivesWhatRepeatedSubtractionGives) {
    // Progress equal to the length does not complete a cycle: 15 with 5 gives two cycles and
    // leaves 5, while 15.5 gives three and leaves 0.5.
    const std::pair<double, float> cases[] = {
        {0, 5},     {5, 5},           {15, 5},          {15.5, 5},
        {1, 0.05F}, {2592000, 0.05F}, {86400.25, 0.3F}, {1000.0 * 0.1F, 0.1F}};
    for (const auto& [progress, speed] : cases) {
        CycleCount expected{0, progress};
        // The plain loop is the definition. The results are compared exactly, so a shortcut must
        // also reproduce the rounding error that millions of subtractions build up, as with
        // 2592000 and 0.05.
        for (; expected.remainder > speed; ++expected.cycles) {
            expected.remainder -= speed;
        }
        const CycleCount counted = CountCycles(progress, speed);
        EXPECT_EQ(counted.cycles, expected.cycles) << progress << " / " << speed;
        EXPECT_EQ(counted.remainder, expected.remainder) << progress << " / " << speed;
    }
}

TEST(TimeGoneString, NamesDaysHoursAndMinutes) {
    // Part minutes are cut off. A time without minutes keeps the space after its last word, and
    // "and" appears only when hours and minutes are both named.
    const std::pair<double, const char*> cases[] = {{2.5, "2 minutes"},
                                                    {185, "3 hours and 5 minutes"},
                                                    {24 * 60, "1 day "},
                                                    {24 * 60 + 7, "1 day 7 minutes"},
                                                    {26 * 60 + 1, "1 day 2 hours and 1 minute"},
                                                    {49 * 60 + 0.5, "2 days 1 hour "}};
    for (const auto& [minutes, text] : cases) {
        EXPECT_EQ(TimeGoneString(engine::TimeSpan::FromMinutes(minutes)), text);
    }
}

class GameHandlerTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    static Business& Line(int id) { return *engine::Find<BusinessHandler>()->FindLine("A", id); }
    // What the server holds, not the live save, so it moves only when a save has really been
    // written.
    engine::DateTime StoredSaveTime() {
        return engine::FromJson<engine::DateTime>(rig.Stored("PlayerSave").at("SaveTime"));
    }
};

TEST_F(GameHandlerTest, ANewAccountLoadsTwiceAndKeepsOneQuestTableAcrossRestarts) {
    EXPECT_EQ(Save().Sessions, 3);
    Play("restart");
    EXPECT_EQ(Save().Sessions, 4);
    // Compares addresses: the save and the global variables must share one table, or progress
    // entered in one would be missing from the other.
    EXPECT_EQ(&*Save().QuestStates, &*GlobalVariables::QuestsStatus());
}

TEST_F(GameHandlerTest, AutoSavesAfter27SecondsAndThenEvery30) {
    const engine::DateTime start = Save().SaveTime;
    rig.Wait(28);
    const engine::DateTime first = StoredSaveTime();
    // The first automatic save is counted from the time in the loaded save, the next from the
    // first one.
    EXPECT_NEAR((first - start).TotalSeconds(), 27, 0.5);
    rig.Wait(30);
    EXPECT_NEAR((StoredSaveTime() - first).TotalSeconds(), 30, 0.1);
}

TEST_F(GameHandlerTest, PlayTimeStillCountsAfterWeeksOfPlay) {
    // Near two million a float moves in steps of 0.125, so a counter of that type would lose the
    // short time of each frame.
    Save().ActiveTimePlayed = 2'000'000;
    rig.Wait(10);
    EXPECT_NEAR(Save().ActiveTimePlayed, 2'000'010, 0.5);
}

TEST_F(GameHandlerTest, TheTimeAwayDecidesBetweenNothingCatchingUpAndReloading) {
    // A copy, as the last round replaces the game's objects.
    const auto settings = *PlayFabController::PFC->_CatalogSettings;
    // The handle turns empty when its handler is destroyed, which is how the test sees that a full
    // reload took place.
    const engine::Handle<GameHandler> root = GameHandler::GH;
    std::vector<double> caughtUp;
    root->TimeAwayPassed.Subscribe(root.Get(), [&](double time) { caughtUp.push_back(time); });
    // One second below the partial threshold nothing happens, at the threshold the time is caught
    // up on, and at the full threshold everything is loaded anew. The old handler reports a single
    // catching up, so the reload must not trigger one on it as well.
    for (const int seconds : {settings.PartialReloadThreshold - 1, settings.PartialReloadThreshold,
                              settings.FullReloadThreshold}) {
        ASSERT_TRUE(root);
        rig.Away(seconds);
        rig.Wait(2);
    }
    EXPECT_FALSE(root);
    EXPECT_THAT(caughtUp, testing::ElementsAre(settings.PartialReloadThreshold));
    EXPECT_NEAR(GameHandler::GH->diffInSeconds, settings.FullReloadThreshold, 1);
}

/// The static store's tables outlive a reload, which reads their stored texts over them: what the
/// game wrote on leaving, or what was stored after it.
TEST_F(GameHandlerTest, AReloadHoldsWhatWasWrittenOrWhatWasStoredSince) {
    Save().RuntimeVariables["probe"] = "as written";
    GlobalVariables::InvestmentStates().at(0).Level = 3;
    PlayFabController::PFC->SetUserData(true);
    rig.Wait(2);
    EXPECT_EQ(Save().RuntimeVariables["probe"], "as written");
    EXPECT_EQ(GlobalVariables::InvestmentStates().at(0).Level, 3);

    // Written and waited for first, so that the edits below start from the current save and no
    // write under way replaces them.
    PlayFabController::PFC->SetUserData(false);
    rig.Wait(0.5);
    engine::Json save = rig.Stored("PlayerSave");
    save["RuntimeVariables"]["probe"] = "stored since";
    engine::Json investments = rig.Stored("StatesInvestments");
    investments[0]["Level"] = 5;
    // Goes straight into the player's storage. The running game still holds the old values until
    // it reloads.
    rig.WithPlayer([&](server::Player& player) {
        player.Write(server::Scope::Player, "PlayerSave", save);
        player.Write(server::Scope::Player, "StatesInvestments", investments);
    });
    GameHandler::GH->FullReload();
    rig.Wait(2);
    EXPECT_EQ(Save().RuntimeVariables["probe"], "stored since");
    EXPECT_EQ(GlobalVariables::InvestmentStates().at(0).Level, 5);
}

/// A reload takes the documents that the game wrote from the copies it kept as it wrote them: what
/// changes in play after the write must not reach them, and a stored text that differs from the
/// written one by a single byte is read.
TEST_F(GameHandlerTest, AReloadReadsTheSaveAsWrittenNotAsItWentOnAfterTheWrite) {
    // Functions and not references, so that each reading after a reload looks at what was loaded.
    const auto investment = [] { return GlobalVariables::InvestmentStates().at(0).Level; };
    const auto lineTrades = [] { return PlayFabController::PFC->BusinessStates.at(0).TradesCount; };
    engine::Find<BusinessHandler>()->BusinessStates.at(0).TradesCount = 1000;
    Save().RuntimeVariables["probe"] = "as written";
    GlobalVariables::InvestmentStates().at(0).Level = 3;
    QuestTable& quests = *Save().QuestStates;
    // The test changes the first entry of the first group, which must exist.
    ASSERT_FALSE(quests.empty());
    ASSERT_FALSE(quests.begin()->second.empty());
    // A copy, because the table itself is changed after the write.
    const QuestTable questsWritten = quests;
    PlayFabController::PFC->SetUserData(false);
    rig.Wait(0.5);

    // None of these changes is saved. If the copies kept from the write shared data with the live
    // tables, the changes would turn up after the reload.
    engine::Find<BusinessHandler>()->BusinessStates.at(0).TradesCount = 2000;
    Save().RuntimeVariables["probe"] = "changed since";
    GlobalVariables::InvestmentStates().at(0).Level = 4;
    quests.begin()->second.begin()->second += " changed since";
    GameHandler::GH->FullReload();
    rig.Wait(2);
    EXPECT_EQ(Save().RuntimeVariables["probe"], "as written");
    EXPECT_EQ(lineTrades(), 1000);
    EXPECT_EQ(investment(), 3);
    EXPECT_EQ(*Save().QuestStates, questsWritten);

    // Texts one byte off what the game wrote are read; the save that it wrote is still taken as
    // it was written, with its own quest table, though the one it shared in play was read anew.
    const QuestTable questsWrittenAgain = *Save().QuestStates;
    PlayFabController::PFC->SetUserData(false);
    rig.Wait(0.5);
    Save().QuestStates->begin()->second.begin()->second += " changed since";
    // Replaces the first match in the stored text itself, without parsing it, so that everything
    // else stays byte for byte as the game wrote it. A text without a match fails the test instead
    // of leaving the document as it was.
    const auto alter = [&](const char* key, std::string_view from, std::string_view to) {
        rig.WithPlayer([&](server::Player& player) {
            std::string text = player.ReadText(server::Scope::Player, key).value();
            const std::size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << key;
            player.WriteText(server::Scope::Player, key, text.replace(at, from.size(), to));
        });
    };
    alter("StatesInvestments", R"("Level":3)", R"("Level":5)");
    // Puts one character at the start of the first text value. The quest document now differs from
    // the written one and is read, but the save's own table must come back as written.
    alter("QuestsStatus", R"(":")", R"(":"~)");
    GameHandler::GH->FullReload();
    rig.Wait(2);
    EXPECT_EQ(investment(), 5);
    EXPECT_EQ(*Save().QuestStates, questsWrittenAgain);

    PlayFabController::PFC->SetUserData(false);
    rig.Wait(0.5);
    // Now the save itself differs by one letter and must be read, while the lines, whose text
    // still matches, keep their count.
    alter("PlayerSave", "as written", "as writteN");
    GameHandler::GH->FullReload();
    rig.Wait(2);
    EXPECT_EQ(Save().RuntimeVariables["probe"], "as writteN");
    EXPECT_EQ(lineTrades(), 1000);
}

/// A text that is not UTF-8 is written mended, so the record it was written from is not what the
/// stored text reads as.
TEST_F(GameHandlerTest, AReloadReadsATextThatWasWrittenMendedAsItWasStored) {
    Save().RuntimeVariables["probe"] = "broken \xff";
    PlayFabController::PFC->SetUserData(false);
    rig.Wait(0.5);
    const std::string stored = rig.Stored("PlayerSave").at("RuntimeVariables").at("probe");
    // If the text were stored unchanged, the comparison after the reload would prove nothing.
    ASSERT_NE(stored, "broken \xff");
    GameHandler::GH->FullReload();
    rig.Wait(2);
    EXPECT_EQ(Save().RuntimeVariables["probe"], stored);
}

TEST_F(GameHandlerTest, MovingTheDeviceClockEarnsNothing) {
    const double workers = Save().WorkerUnits;
    Save().WorkersPerSecond = 1000;
    engine::World::Current().SetAway(true);
    // Ten minutes on the device's clock alone would bring 600,000 workers at this rate. The limit
    // of 1000 is one second's worth, which leaves room for the tenth of a second that really
    // passes.
    rig.deviceClock.Advance(600);
    engine::World::Current().SetAway(false);
    rig.Wait(0.1);
    EXPECT_LT(Save().WorkerUnits, workers + 1000);
}

TEST_F(GameHandlerTest, LeavingSavesAtOnceWithTheServersTimeOfLeaving) {
    rig.Wait(5);
    rig.PassTime(100);
    // Changed right before leaving, with no frame in between, so that only the save made on
    // leaving can have stored it.
    Save().LifetimeQuests = 4321;
    engine::World::Current().SetAway(true);
    const engine::DateTime left = rig.serverClock.UtcNow();
    // A kill before any further frame, as a minimised window's slow ticks allow.
    rig.Kill();
    EXPECT_EQ(rig.Stored("PlayerSave").at("LifetimeQuests"), 4321);
    EXPECT_NEAR((StoredSaveTime() - left).TotalSeconds(), 0, 0.1);
}

TEST_F(GameHandlerTest, ASaveThatLandsDuringTheReturnKeepsTheAbsence) {
    // The server's time is asked for right after the return and, in the first round, also just
    // before it. Neither answer may take the place of the time of leaving, or the two hours would
    // shrink to almost nothing.
    for (const bool beforeTheReturn : {true, false}) {
        engine::World::Current().SetAway(true);
        rig.Wait(0.1);
        rig.PassTime(7200);
        if (beforeTheReturn) {
            GameHandler::GH->GetServerTime(false);
        }
        engine::World::Current().SetAway(false);
        GameHandler::GH->GetServerTime(false);
        rig.Wait(2);
        EXPECT_NEAR(GameHandler::GH->diffInSeconds, 7200, 1);
    }
}

TEST_F(GameHandlerTest, AnAbsenceIsNotCaughtUpOnAgainAfterACrash) {
    // The save written after the return must carry the new time. Otherwise the launch after the
    // kill would measure the same absence again and reward it twice.
    for (const int seconds : {600, 7200}) {
        rig.Away(seconds);
        rig.Wait(2);
        PlayFabController::PFC->SetUserData(false);
        rig.Wait(0.1);
        rig.Kill();
        rig.Launch();
        rig.Wait(2);
        EXPECT_LT(GameHandler::GH->diffInSeconds, 10) << seconds;
    }
}

TEST_F(GameHandlerTest, CatchingUpBringsWorkersAndRunsTheBoostDown) {
    const double workers = Save().WorkerUnits;
    Save().WorkersPerSecond = 3;
    Save().ProductionBoostTimeLeft = 50;
    // Whole seconds count: 3 a second for 100.5 seconds gives 300. The negative time that follows
    // must take nothing away, and the boost stops at 0 instead of going below it.
    GameHandler::GH->PartialLoad(100.5);
    GameHandler::GH->PartialLoad(-100);
    EXPECT_EQ(Save().WorkerUnits, workers + 300);
    EXPECT_EQ(Save().ProductionBoostTimeLeft, 0);
}

TEST_F(GameHandlerTest, UnitsMadeWhileAwayAlreadyProduceInTheLineBelow) {
    for (const int id : {1, 2}) {
        auto& state = *Line(id).BusinessState;
        state.IsHidden = false;
        state.SpeedTier = 1;
        state.CurrentUnits = 4;
    }
    // A cycle ends once its length is exceeded, so a time that divides evenly completes one fewer;
    // rounding up and taking one off says the same.
    const double cyclesOfSecond = std::ceil(1000.5 / Line(2).GetSpeed()) - 1;
    const double plants = 4 + Line(2).GetProduction(false) * cyclesOfSecond;
    // Measured with the 4 units still in place, before the call changes them. The line below must
    // then work with all the units made during the absence, so its result is this figure times the
    // new total.
    const double budsPerPlant = Line(1).GetProduction(false) / 4;
    GameHandler::GH->CalculateBusinessChanges(1000.5);
    EXPECT_EQ(Line(1).BusinessState->CurrentUnits, plants);
    EXPECT_DOUBLE_EQ(Save().ResourceAUnits,
                     plants * budsPerPlant * (std::ceil(1000.5 / Line(1).GetSpeed()) - 1));
}

TEST_F(GameHandlerTest, AManualLineOnlyFinishesItsRunningCycle) {
    Business& plants = Line(1);
    // With no cycle under way, the line makes nothing however long the time.
    GameHandler::GH->CalculateBusinessChanges(1000);
    EXPECT_EQ(Save().ResourceAUnits, 0);

    // Progress above zero is what marks a running cycle. A quarter more brings it to half and sets
    // the line going; the 1000 seconds after that finish this one cycle and start no other.
    plants.BusinessState->CurrentProductionProgress = plants.GetSpeed() / 4;
    GameHandler::GH->CalculateBusinessChanges(plants.GetSpeed() / 4);
    EXPECT_EQ(plants.BusinessState->CurrentProductionProgress, plants.GetSpeed() / 2);
    EXPECT_TRUE(plants.productionActive);

    GameHandler::GH->CalculateBusinessChanges(1000);
    EXPECT_EQ(Save().ResourceAUnits, plants.GetProduction(false));
    EXPECT_FALSE(plants.productionActive);
}

TEST_F(GameHandlerTest, TheWheelsDayBeginsAtEight) {
    Save().PlayerLevel = 4;
    EXPECT_TRUE(GameHandler::GH->CheckPrizeWheelAvailable());
    Save().RuntimeVariables["PrizeWheel"] = R"(["2026-03-01T12:00:00Z"])";
    // Less than a day after the last turn on both occasions: what counts is that eight o'clock has
    // passed in between, not that 24 hours have.
    GameHandler::GH->timeNowUTC = engine::DateTime::FromCivil(2026, 3, 2, 7, 59);
    EXPECT_FALSE(GameHandler::GH->CheckPrizeWheelAvailable());
    GameHandler::GH->timeNowUTC = engine::DateTime::FromCivil(2026, 3, 2, 8);
    EXPECT_TRUE(GameHandler::GH->CheckPrizeWheelAvailable());
}

TEST_F(GameHandlerTest, ABundleIsListedInOrderAndTheListClosesWhenEmptied) {
    platform::CatalogItem item;
    // Repeated time travels are added up in one tile, while each chest gets its own. Diamonds come
    // first and research last, whatever the order in the bundle, and an item that is not known
    // gets no tile.
    item.bundle = {{"timeTravel1h", "epic_chest", "timeTravel1h", "other", "epic_chest"},
                   {{"RS", 7}, {"DM", 500}}};
    RewardList& list = *engine::Find<RewardList>();
    list.DisplayRewardsFromCatalog(item);
    std::vector<std::string> tiles;
    for (const StoreReward* tile : list.FindAll<StoreReward>()) {
        tiles.push_back(fmt::format("{} {}", tile->quantity, tile->rewardType));
    }
    EXPECT_THAT(tiles, testing::ElementsAre("500 diamonds", "1 epic_chest", "1 epic_chest",
                                            "2 timeTravel1h", "7 research"));
    // A frame with tiles in the list must leave it open; the frame after the tiles are gone closes
    // it.
    rig.Frame();
    EXPECT_TRUE(list.IsShown());
    list.multiPurposeContent.DestroyChildren();
    rig.Frame();
    EXPECT_FALSE(list.IsShown());
}

TEST_F(GameHandlerTest, TheAgreementStaysUntilItIsAccepted) {
    ConsentWindows& consent = *engine::Find<ConsentWindows>();
    consent.CheckLicense();
    // Refusing, going back and the escape key must all leave the agreement open, or the last tap
    // would not find its button.
    Play("tap refuseButton\ntap RefusePopup/backButton\nescape\ntap LicenseAgreement/acceptButton");
    // Accepting does not set the flag by itself; the next check does, and then does not ask again.
    EXPECT_FALSE(consent.licenseAccepted);
    consent.CheckLicense();
    EXPECT_TRUE(consent.licenseAccepted);
    EXPECT_FALSE(consent.IsAsking());
}

TEST_F(GameHandlerTest, TheFrameCounterAveragesTenSamples) {
    PlayFabController::PFC->displayFPS = true;
    // Frames of 0.3 seconds are 3.3 a second, shown rounded up as 4. After 12.5 seconds there are
    // too few samples for an average, and 1.2 seconds later it appears.
    rig.frameLength = 0.3;
    rig.Wait(12.5);
    EXPECT_EQ(TextOf("fpsText"), "FPS: 4");
    rig.Wait(1.2);
    EXPECT_EQ(TextOf("fpsText"), "FPS: 4 AVG: 4");
}

} // namespace
} // namespace game
