/*
 * Puts faults into the reads, stored documents and title data that a starting game depends on,
 * then checks whether it starts with the stored save or stops at the login error. Two helpers
 * judge the outcome: one starts the game and compares a marker value, the other waits and compares
 * the stored documents from before and after. Both close the game, so a test can run many cases on
 * one player, provided it mends what it damaged before the next one. The later tests begin from a
 * running game and cover reloads, outages, consent and account linking.
 */
#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/Inventory.h"
#include "game/core/screens/ConsentWindows.h"
#include "game/progression/quests/LevelComplete.h"
#include "platform/AppEvents.h"
#include "platform/Attribution.h"
#include "platform/GamesServices.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;

/// A returning player, whose game is closed.
class LoadingTest : public GameTest {
protected:
    // Marks the stored save: finding 77 in the running game shows that this save was loaded and
    // not a fresh one.
    static constexpr int storedQuests = 77;

    void SetUp() override {
        Play("store PlayerSave/LifetimeQuests " + std::to_string(storedQuests));
    }

    platform::Documents StoredTexts() {
        platform::Documents texts;
        // The player is handed to the callback alone, so the documents are assigned to a local
        // there and returned afterwards.
        rig.WithPlayer(
            [&](server::Player& player) { texts = player.Documents(server::Scope::Player); });
        return texts;
    }
    void StoreText(const std::string& key, const std::string& text) {
        rig.WithPlayer(
            [&](server::Player& player) { player.WriteText(server::Scope::Player, key, text); });
    }
    // Joins whatever the journal holds, reports of earlier cases included. A check for new text
    // therefore needs the earlier length cut off, or a name that no earlier case used.
    std::string Reports() {
        std::string reports;
        for (const auto& row : rig.service->Journal(server::JournalKind::ErrorReport)) {
            reports += row.body;
        }
        return reports;
    }
    void SetMaintenance(bool on, const std::string& until = "") {
        Play("title Settings " +
             engine::DumpJson({{"Maintenance", on}, {"EstimatedMaintenanceTime", until}}));
    }
    // Counts from the device's clock in UTC; a negative number gives a time that has passed, so
    // -60 is a minute ago.
    std::string InSeconds(double seconds) {
        return (rig.deviceClock.UtcNow() + engine::TimeSpan::FromSeconds(seconds)).ToUsText();
    }

    void ExpectTheStoredGame() {
        Start();
        EXPECT_EQ(GameHandler::GH->PlayerSave->LifetimeQuests, storedQuests);
        rig.Close();
    }
    /// Stays for longer than an auto-save takes, and closes the window, which would also save.
    void ExpectTheErrorAndNoWrite() {
        // Taken before the wait and compared after the close, so a write at either moment shows up
        // as a difference.
        const platform::Documents before = StoredTexts();
        Play("wait 35s");
        EXPECT_FALSE(GameHandler::GH);
        EXPECT_TRUE(IsShown("LoginErrorPopup"));
        rig.Close();
        EXPECT_EQ(StoredTexts(), before);
    }
};

TEST_F(LoadingTest, AReadIsRetriedOnceAndOnlyANeededOneStopsTheStart) {
    // The endpoint is the name to fail, the read is the name used in the report, and the two can
    // cross: a failed GetPlayerData is reported as GetPlayerSave, a failed GetReadOnlyData as
    // GetPlayerData. The names of the reads differ from case to case, so an earlier report can't
    // upset the check that a retry went unreported.
    const struct {
        const char* endpoint;
        std::string read;
        bool needed;
    } cases[] = {{"GetTitleData", "GetTitleData", true},
                 {"GetTime", "GetServerTime", true},
                 {"GetReadOnlyData", "GetPlayerData", true},
                 {"GetPlayerData", "GetPlayerSave", true},
                 {"GetInventory", "LoadPlayerInventory", true},
                 {"GetCatalog", "GetCatalogItems", true},
                 {"GetProfile", "GetPlayerProfile", false},
                 {"GetLeaderboardAroundPlayer", "GetNetworthLeaderboardPosition", false}};
    for (const auto& [endpoint, read, needed] : cases) {
        SCOPED_TRACE(endpoint);
        // A single failure is made good by the second attempt, so even a needed read must end in a
        // normal start.
        rig.Line().Fail(endpoint, 1);
        ExpectTheStoredGame();
        EXPECT_THAT(Reports(), testing::Not(HasSubstr(read + " retry")));

        // Without a count the failure outlasts the one retry. A needed read must then stop the
        // start, while the profile and the leaderboard position may be missing.
        rig.Line().Fail(endpoint);
        needed ? ExpectTheErrorAndNoWrite() : ExpectTheStoredGame();
        EXPECT_THAT(Reports(), HasSubstr(read + " retry exceed:1"));
    }
}

TEST_F(LoadingTest, AnAnswerWithoutTheSaveIsNotTakenForANewPlayer) {
    // The read succeeds here and merely lacks the document. Taking that for a new player would put
    // a fresh save over the stored one, which the comparison of documents would show.
    rig.Line().Answer("GetPlayerData", "{}");
    ExpectTheErrorAndNoWrite();
}

TEST_F(LoadingTest, ADamagedSaveIsReportedAndNeverOverwritten) {
    platform::Documents sound = StoredTexts();
    // Adds the research document just where the player has none, so that the lookup at the end of
    // each case finds a text to put back for every key.
    sound.try_emplace("ResearchSaveData", "null");
    engine::Json levelZero = engine::ParseJson(sound.at("PlayerSave"));
    levelZero["PlayerLevel"] = 0;
    // The texts run from JSON that breaks off, through a wrong type at the top such as a list or a
    // number, to well-formed documents with a bad value inside, such as level 0 or a level given
    // as a word.
    const std::pair<std::string, std::string> cases[] = {
        {"PlayerSave", sound.at("PlayerSave").substr(0, 500)},
        {"PlayerSave", ""},
        {"PlayerSave", "[]"},
        {"PlayerSave", "{}"},
        {"PlayerSave", "null"},
        {"PlayerSave", engine::DumpJson(levelZero)},
        {"PlayerSave", R"({"PlayerLevel": "seven"})"},
        {"BusinessStates", R"([{"Id": 1, "CurrentUnits": {}}])"},
        {"QuestsStatus", R"({"one": {}})"},
        {"StatesInvestments", "[{"},
        {"StatesOffers", "7"},
        {"ResearchSaveData", "{"}};
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(key + " = " + text);
        StoreText(key, text);
        ExpectTheErrorAndNoWrite();
        EXPECT_THAT(Reports(), HasSubstr(key));
        // Mended before the next case, so that the next error can come from its own document
        // alone.
        StoreText(key, sound.at(key));
    }
    ExpectTheStoredGame();
}

TEST_F(LoadingTest, TheScreenForADamagedSaveSaysWhatHappenedAndWhereTheSaveIs) {
    StoreText("PlayerSave", "{}");
    ExpectTheErrorAndNoWrite();
    // The check above has closed the window, so the game is launched again to read the text of the
    // popup.
    rig.Launch();
    rig.Wait(3);
    const std::string said = TextOf("LoginErrorPopup/errorText");
    EXPECT_THAT(said, HasSubstr("damaged"));
    EXPECT_THAT(said, HasSubstr("nothing was written over it"));
    EXPECT_THAT(said, HasSubstr(rig.device.saveLocation));
    EXPECT_THAT(said, testing::Not(HasSubstr("try again")));
    EXPECT_EQ(dynamic_cast<ui::Image&>(drive::RequireShown("LoginErrorPopup/errorIcon")).Sprite(),
              "icons/damaged_save");
    rig.Close();
}

TEST_F(LoadingTest, AMissingOrMalformedTableIsReportedByName) {
    // Fetched before the first override, as the source of the texts that are put back.
    const auto sound = rig.service->CurrentContent();
    for (const char* key : {"Settings", "BusinessData", "GlobalVariables", "Quests",
                            "QuestsPerLevel", "VerdonaResearches"}) {
        // No value stands for a missing table, and "[[" for one that is present but can't be
        // parsed.
        for (const auto& text : {std::optional<std::string>(), std::optional<std::string>("[[")}) {
            SCOPED_TRACE(key);
            rig.service->OverrideTitleData(key, text);
            // The key is tried twice, so the report of the first round would satisfy the second;
            // the search starts behind it.
            const size_t earlier = Reports().size();
            ExpectTheErrorAndNoWrite();
            EXPECT_THAT(Reports().substr(earlier), HasSubstr(key));
        }
        rig.service->OverrideTitleData(key, sound->TitleTexts().at(key));
    }
    Start();
    EXPECT_TRUE(PlayFabController::PFC->titleDataIsLoaded);
}

TEST_F(LoadingTest, TheGameWaitsForASlowReadAndReportsItOnce) {
    // The answer is held back rather than failed: for 25 seconds the game may neither start nor
    // report more than once, and the release must let it load.
    rig.Line().Hold("GetPlayerData");
    Play("wait 25s");
    EXPECT_FALSE(GameHandler::GH);
    EXPECT_EQ(rig.Line().Count("errorToDiscord"), 1);
    rig.Line().Release("GetPlayerData");
    rig.Wait(1);
    ExpectTheStoredGame();
}

TEST_F(LoadingTest, AFailedLoginIsNotRetried) {
    // The same single failure that a data read recovers from is final for the login.
    rig.Line().Fail("LoginWithDevice", 1);
    ExpectTheErrorAndNoWrite();
}

TEST_F(LoadingTest, MaintenanceWithoutAUsableEstimateSaysSo) {
    // A time in the past and a text that is no time must both lead to the general message instead
    // of a countdown.
    for (const std::string& estimate : {InSeconds(-60), std::string("soon")}) {
        SetMaintenance(true, estimate);
        Play("restart\nexpect MaintenanceEstimatedTxt We are working hard");
        EXPECT_FALSE(GameHandler::GH);
    }
}

TEST_F(LoadingTest, MaintenanceEndsWithItsCountdownOrAtTheRecheck) {
    // Each pair holds the estimate and the second at which the game should open. With 100 it is
    // still closed at 85 and open by 105; with 7200 the recheck comes first, so it is closed at
    // 285 and open by 305.
    for (const auto& [estimate, over] : {std::pair(100, 100), std::pair(7200, 300)}) {
        SetMaintenance(true, InSeconds(estimate));
        Play("expect MaintenanceEstimatedTxt Estimated time: ");
        // Maintenance ends on the server at once, so the remaining wait is due to the game, which
        // asks again at the end of the countdown or at the recheck.
        SetMaintenance(false);
        rig.Wait(over - 15);
        EXPECT_FALSE(GameHandler::GH);
        rig.Wait(20);
        ExpectTheStoredGame();
    }
}

TEST_F(LoadingTest, AReadDuringPlayKeepsTheLiveSave) {
    Start();
    // The live save now holds 78 while the stored one holds 77. The change is made through
    // GameHandler and looked up through PlayFabController, so a read that replaced the latter's
    // save would show.
    GameHandler::GH->PlayerSave->LifetimeQuests = storedQuests + 1;
    PlayFabController::PFC->SetUserDataFreeChests();
    rig.Wait(1);
    EXPECT_EQ(PlayFabController::PFC->PlayerSave->LifetimeQuests, storedQuests + 1);
}

/// A load takes its title data, catalog and save from the answers, while the client keeps what it
/// read to compare the next answers with: each reload must still find all of them whole.
TEST_F(LoadingTest, EveryReloadReadsTheWholeTitleDataCatalogAndSave) {
    Start();
    const auto keys = [](const auto& texts) {
        std::vector<std::string> named;
        for (const auto& [key, text] : texts) {
            // A document whose text was moved away may keep its key, so an empty text is marked in
            // the name and the comparison of the lists notices it.
            named.push_back(key + (DocumentText(text).empty() ? " empty" : ""));
        }
        return named;
    };
    const auto items = [] {
        std::vector<std::string> ids;
        for (const platform::CatalogItem& item : PlayFabController::PFC->CatalogItems()) {
            ids.push_back(item.itemId);
        }
        return ids;
    };
    const std::vector<std::string> titleKeys = keys(PlayFabController::PFC->TitleDataResult);
    const std::vector<std::string> saveKeys = keys(PlayFabController::PFC->playerSaveData);
    const std::vector<std::string> catalog = items();
    // Without these floors, lists that were empty from the start would compare equal and prove
    // nothing.
    ASSERT_GT(titleKeys.size(), 10);
    ASSERT_GT(saveKeys.size(), 4);
    ASSERT_GT(catalog.size(), 10);
    // The second round loads from what the first reload left behind, which a single reload could
    // not test.
    for (int reload = 1; reload <= 2; ++reload) {
        GameHandler::GH->FullReload();
        rig.Wait(2);
        ASSERT_TRUE(GameHandler::GH) << reload;
        EXPECT_EQ(keys(PlayFabController::PFC->TitleDataResult), titleKeys) << reload;
        // Play may store more documents, never fewer.
        EXPECT_THAT(keys(PlayFabController::PFC->playerSaveData), testing::IsSupersetOf(saveKeys))
            << reload;
        EXPECT_EQ(items(), catalog) << reload;
        EXPECT_EQ(GameHandler::GH->PlayerSave->LifetimeQuests, storedQuests) << reload;
    }
}

TEST_F(LoadingTest, AReloadTakesTheQuestsAsTheTitleDataNowHoldsThem) {
    Start();
    const std::string sound = rig.service->CurrentContent()->TitleTexts().at("Quests");
    const auto firstGoal = [] { return PlayFabController::PFC->Quests().at(1).at(1).Goal; };
    // The lambda returns a copy, so the goal survives the reloads that follow.
    const std::string goal = firstGoal();
    engine::Json changed = engine::Json::parse(sound);
    changed["1"]["1"]["Goal"] = "9" + goal;
    // Goes to the changed table, back to the first one, and then reloads with no change at all. A
    // goal of "50" would read "950", "50" and "50".
    for (const std::string& text : {changed.dump(), sound, sound}) {
        rig.service->OverrideTitleData("Quests", text);
        GameHandler::GH->FullReload();
        rig.Wait(2);
        ASSERT_TRUE(GameHandler::GH);
        EXPECT_EQ(firstGoal(), text == sound ? goal : "9" + goal);
    }
}

TEST_F(LoadingTest, SpendingWorksAgainAfterALongOutage) {
    Play("wait 1s\noffline");
    PlayFabController::PFC->CloudSpendCash(1);
    Play("wait 10s\nonline");
    // The connection is back, yet the inventory is still marked as not retrieved; it must recover
    // within the next 30 seconds without any further action.
    EXPECT_FALSE(engine::Find<Inventory>()->inventoryRetrieved);
    rig.Wait(30);
    EXPECT_TRUE(engine::Find<Inventory>()->inventoryRetrieved);
}

TEST_F(LoadingTest, CashCollectedDuringAnOutageArrivesOnce) {
    Play("wait 1s\noffline");
    const int before = Balance("CS");
    PlayFabController::PFC->CloudCollectCash(40, "test");
    Play("wait 10s\nonline\nwait 70s");
    // Equality catches both errors: from 100, a lost collection would leave 100 and one sent twice
    // would give 180.
    EXPECT_EQ(Balance("CS"), before + 40);
}

TEST_F(LoadingTest, AttributionWaitsForTheAcceptedTerms) {
    Start();
    auto& attribution = platform::Attribution::Current();
    ConsentWindows& consent = *engine::Find<ConsentWindows>();
    consent.CheckLicense();
    attribution.ReportPurchase("early");
    consent.AcceptLicense();
    consent.CheckLicense();
    attribution.ReportPurchase("late");
    // The purchase from before the consent is dropped and not kept for later, so the list holds
    // the late one alone.
    EXPECT_THAT(attribution.Purchases(), testing::ElementsAre("late"));
    EXPECT_EQ(attribution.UserId(), rig.PlayerId());
}

TEST_F(LoadingTest, OnlyReachingLevelFourReportsTheEndOfTheTutorial) {
    Start();
    for (const int level : {3, 4, 5}) {
        GameHandler::GH->PlayerSave->PlayerLevel = level;
        // The event carries no level, so the save has to hold the new one before it is raised.
        LevelComplete::OnLevelUp.Raise();
        // The entries add up over the loop: none at 3, one at 4, and still one at 5, so passing
        // level 4 adds nothing more.
        EXPECT_EQ(platform::AppEvents::Current().Entries().size(), level < 4 ? 0u : 1u);
    }
}

TEST_F(LoadingTest, OnlyASignedInGamesServicesAccountIsLinked) {
    Start();
    // The refusal comes first because the count runs on over both rounds; in the other order it
    // would already be 1.
    for (const bool declines : {true, false}) {
        platform::GamesServices::Current().declines = declines;
        PlayFabController::PFC->OnGoogleSignInClicked();
        rig.Wait(1);
        EXPECT_EQ(rig.Line().Count("LinkGamesServices"), declines ? 0 : 1);
    }
    EXPECT_THAT(Reports(), testing::Not(HasSubstr("LinkGamesServices")));
}

} // namespace
} // namespace game
