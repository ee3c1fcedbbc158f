/*
 * Drives the export races through a scripted game with a server behind it, and checks what the
 * player sees against what the server has booked. The fixtures start a level-7 game, write race or
 * season scores straight into the server's statistics, and let time pass so that a race runs or
 * ends. The tests then tap through claiming, the standings and the seasonal window, with answers
 * dropped, failed or emptied on the line. Balances and manager counts are taken before a claim and
 * compared afterwards, so a reward paid twice or lost shows as a wrong difference.
 */
#include "support/GameTest.h"

#include "engine/World.h"
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/exportevent/EventRank.h"
#include "server/Player.h"

namespace {

/// A level-7 player who scored in the first race and comes back the day after it ended.
class ExportEventTest : public GameTest {
protected:
    // Closing for four hours brings the game into the first race. The score is written then,
    // before the seven-day close carries the player past the end, so that the race has a result to
    // claim. The script stops with the claim button on screen, which is where both tests begin.
    void SetUp() override {
        Play("rivals 0\ninclude parts/level-7.txt\ntitle EventScheduler {\"Schedules\": []}\nclose "
             "4h\nuntil "
             "WelcomeBack\nescape");
        rig.WithPlayer([](server::Player& player) { player.SetStatistic("Export Race 1", 700); });
        Play("close 7d\nuntil WelcomeBack\nescape\nuntil claimButton");
    }
    // Looks the handler up at each call, so that a count taken after a restart does not rest on a
    // pointer from before it.
    static std::size_t Managers() {
        return engine::Find<game::SuperManagerHandler>()->superManagersList.size();
    }
};

TEST_F(ExportEventTest, AClaimWhoseAnswerIsLostIsOfferedAgainAfterARestartAndGrantsOnce) {
    const int before = Balance("DM");
    const std::size_t managers = Managers();
    // The server still carries out the claim; what gets lost is its answer. The currency therefore
    // rises at once, while the manager, which the game learns of from the answer, stays uncounted
    // until the claim is repeated.
    rig.Line().DropAnswer("ClaimTrainEventRewards", 1);
    Play("tap trainEventActiveButton\ntap claimRewardsButton\nwait 2s");
    EXPECT_EQ(Balance("DM"), before + 500); // granted, though the game never heard of it
    EXPECT_EQ(Managers(), managers);

    // The repeated claim has to bring the same rewards to the screen without paying again: the
    // balance stays at 500 above the start, and the manager is now revealed and counted.
    Play("restart\nuntil claimButton\ntap trainEventActiveButton\ntap claimRewardsButton\nuntil "
         "grantedRewards\nescape\nuntil ManagerReveal\nescape");
    EXPECT_EQ(Balance("DM"), before + 500);
    EXPECT_EQ(Managers(), managers + 1);

    // Once the rewards have been put away, a further start must not offer the claim, and the
    // manager count must hold.
    Play("restart\nwait 8s\nabsent claimButton");
    EXPECT_EQ(Managers(), managers + 1);
}

TEST_F(ExportEventTest, AGameThatStopsBeforeTheRewardsArePutAwayIsOfferedTheClaimAgain) {
    const int before = Balance("DM");
    // The restart comes while the granted rewards are still on screen, so the claim is made twice.
    // The second time both windows are closed with escape, and after that the next start no longer
    // offers it.
    Play("tap trainEventActiveButton\ntap claimRewardsButton\nuntil grantedRewards\nrestart\nuntil "
         "claimButton\ntap trainEventActiveButton\ntap claimRewardsButton\nuntil "
         "grantedRewards\nescape\nuntil ManagerReveal\nescape\nrestart\nwait 8s\nabsent "
         "claimButton");
    // Two claims went through, yet the 500 is paid once.
    EXPECT_EQ(Balance("DM"), before + 500);
}

} // namespace

namespace {

/// A level-7 player in the first race, against seven others who have shipped 100 to 700 points.
class ExportStandingsTest : public GameTest {
protected:
    void SetUp() override {
        Play("rivals 0\ninclude parts/level-7.txt\ntitle EventScheduler {\"Schedules\": []}\nclose "
             "4h\nuntil "
             "WelcomeBack\nescape");
        // Rival n has n times 100 points, so the places from first to seventh hold 700 down to
        // 100. The expected numbers in the test below follow from this.
        for (int rival = 1; rival <= 7; ++rival) {
            rig.service->WithPlayer(rig.service->EnsureAccount("rival " + std::to_string(rival)),
                                    [rival](server::Player& player) {
                                        player.SetStatistic("Export Race 1", rival * 100);
                                    });
        }
    }
    // Sets the player's score on the server, then opens the event page after a wait. The page must
    // be closed when this is called, which is why the test plays escape between two scores.
    void Score(int points) {
        rig.WithPlayer(
            [points](server::Player& player) { player.SetStatistic("Export Race 1", points); });
        Play("wait 6s\ntap trainEventActiveButton\nwait 3s");
    }
};

TEST_F(ExportStandingsTest, ThePlayerClimbsPastRivalsAndTheMarkersFollow) {
    // With no points the player is behind all seven rivals. The first row shows 700 and the fifth
    // 300, and there is no marker for climbing.
    Score(0);
    EXPECT_FALSE(IsShown("toAdvance"));
    EXPECT_EQ(TextOf("Rank 1st/playerStatText"), "700");
    EXPECT_EQ(TextOf("Rank 5th/playerStatText"), "300");

    Play("escape");
    // 450 points stand behind 700, 600 and 500, so the place is 4. Passing 500 takes 501 points,
    // which is 51 more, while the rival below at 400 is 50 behind: a tie does not count as
    // climbing.
    Score(450);
    EXPECT_EQ(TextOf("playersRankText"), "Place 4");
    EXPECT_EQ(TextOf("toAdvance"), "51 points to climb a tier");
    EXPECT_EQ(TextOf("toDevance"), "The tier below is 50 points behind you");
    // Position among the siblings, which gives the order of the rows. The climbing marker must sit
    // directly before the player's row and the other directly after it.
    const auto index = [](std::string_view path) {
        return drive::RequireShown(path).SiblingIndex();
    };
    EXPECT_EQ(index("toAdvance") + 1, index("Rank 4th"));
    EXPECT_EQ(index("toDevance") - 1, index("Rank 4th"));

    Play("escape");
    // 800 beats the best rival by 100. There is no tier left to climb to, so that marker must go
    // while the lower one stays.
    Score(800);
    EXPECT_EQ(TextOf("playersRankText"), "Place 1");
    EXPECT_FALSE(IsShown("toAdvance"));
    EXPECT_EQ(TextOf("toDevance"), "The tier below is 100 points behind you");
    EXPECT_TRUE(IsShown("buttonCTA"));
}

TEST_F(ExportStandingsTest, LeadersNamesAreShownAsTheyAre) {
    Play("wait 1s");
    // The row is built on its own, outside the event page, so that names can be handed to it
    // directly. As the row for 2nd, it picks the second entry of the list.
    auto& row = engine::World::Current().Root().Add<game::EventRank>("row", "2nd", "TierRunnerUp");
    const std::vector<std::string> names{"a", "<b>Zed</b>", "c", "d", "e"};
    row.PlayerRankUpdate(names, {5, 4, 3, 2, 1}, "me");
    const auto& name = static_cast<const ui::Text&>(*row.FindChild("displayNameText"));
    // A player's name may contain markup. The text must keep the tags as characters and be marked
    // literal, or a name could change how the row is drawn.
    EXPECT_EQ(name.GetText(), "<b>Zed</b>");
    EXPECT_TRUE(name.IsLiteral());
}

} // namespace

namespace {

class ExportSeasonTest : public GameTest {};

TEST_F(ExportSeasonTest, LeavingWithoutARaceToCallBackForIsReported) {
    // Counts matching error reports in the whole journal, not just new ones, so the second check
    // of 1 also relies on the first having been 0.
    const auto reports = [this] {
        return std::ranges::count_if(rig.service->Journal(server::JournalKind::ErrorReport),
                                     [](const server::JournalRow& row) {
                                         return row.body.find("Train notification failed") !=
                                                std::string::npos;
                                     });
    };
    Play("rivals 0\ninclude parts/level-7.txt\ntitle EventScheduler {\"Schedules\": []}\naway 1m");
    EXPECT_EQ(reports(), 0);
    // An empty calendar leaves no race to call the player back for. The restart makes the game
    // start with it before it is sent away again.
    rig.service->OverrideTitleData("TrainEvents", R"({"ExportEvents": [], "Ranks": []})");
    Play("restart\naway 1m");
    EXPECT_EQ(reports(), 1);
}

TEST_F(ExportSeasonTest, AFailedOrEmptySeasonClaimClosesAndLeavesTheClaimOffered) {
    Play("rivals 0\ninclude parts/level-7.txt\ntitle EventScheduler {\"Schedules\": []}\nclose "
         "4h\nuntil "
         "WelcomeBack\nescape");
    rig.WithPlayer([](server::Player& player) { player.SetStatistic("Season 1Exports", 300); });
    // The claim fails once on the line. The window must close, the top bar must come back, and the
    // button must still say CLAIM, or the player could not try again.
    Play("close 30d\nuntil WelcomeBack\nescape\ntap trainEventActiveButton\nuntil "
         "seasonalButton CLAIM\nfail ClaimSeasonalExportsRewards 1\ntap seasonalButton\nwait "
         "1s\nabsent seasonalRewardClaimWindow\nexpect topBarDiamondsButton\nexpect "
         "seasonalButton CLAIM");
    // Taken after the failed claim and before the empty answer, so the 1,500 must come from the
    // last attempt alone.
    const int before = Balance("DM");
    rig.Line().Answer("ClaimSeasonalExportsRewards", "", 1);
    Play("tap seasonalButton\nwait 1s\nabsent seasonalRewardClaimWindow\nexpect "
         "topBarDiamondsButton\ntap seasonalButton\nuntil seasonalRewardClaimWindow "
         "x1,500\ntap seasonalRewardClaimWindow/closeButton\nexpect topBarDiamondsButton\nuntil "
         "seasonalButton Seasonal Leaderboard");
    EXPECT_EQ(Balance("DM"), before + 1500);
}

} // namespace

namespace {

/// A race calendar or season table that does not read costs the races, never the main game; once
/// mended, the race is offered again at the next start.
TEST_F(ExportSeasonTest, ADamagedRaceCalendarCostsTheRacesAndNeverTheMainGame) {
    Play("include parts/level-7.txt\ntitle EventScheduler {\"Schedules\": []}\nclose 4h\nuntil "
         "WelcomeBack\nescape\nuntil trainEventActiveButton");
    // Copied before anything is overridden, because each case puts its table back from here.
    const platform::Documents sound = rig.service->CurrentContent()->TitleTexts();
    // The flag says whether the race button survives the damage. A broken race calendar takes it
    // away, while a broken season table leaves it in place.
    const struct {
        const char* key;
        std::string text;
        bool raceOffered;
    } cases[] = {
        {"TrainEvents", R"({"ExportEvents": [{"EventNumber": "one"}]})", false},
        {"TrainEvents", R"({"ExportEvents": 5})", false},
        {"SeasonalExports", R"({"Seasons": [{"SeasonStart": 7}]})", true},
    };
    for (const auto& [key, text, raceOffered] : cases) {
        rig.service->OverrideTitleData(key, text);
        Play("restart\nwait 5s");
        // The greeting may or may not appear after the restart, and it has to be closed before the
        // screen is judged.
        if (IsShown("WelcomeBack")) {
            Play("escape");
        }
        EXPECT_TRUE(rig.IsPlaying()) << key << ' ' << text;
        EXPECT_FALSE(IsShown("LoginErrorPopup")) << key << ' ' << text;
        EXPECT_EQ(IsShown("trainEventActiveButton"), raceOffered) << key << ' ' << text;
        // Back to the table that the service dates around its clock, or the content's own.
        rig.service->OverrideTitleData(key, sound.contains(key) ? std::optional(sound.at(key))
                                                                : std::nullopt);
        // Shows that mending the table brings the race back, and gives the next case a sound game
        // to start from.
        Play("restart\nuntil trainEventActiveButton");
    }
}

} // namespace
