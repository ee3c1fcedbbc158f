/*
 * Checks an event run's standings from the live board to the claimed rewards. Points are written
 * straight into the run's statistic and the save into the player's documents, then the clock is
 * moved and the service asked. While the run lasts, the board ranks the points. Once it is over,
 * ProcessCompletedMainEvents turns save and points into a summary, from which each of the two
 * reward lists is claimed. The later tests damage the save or the calendar and check that neither
 * costs the player the save.
 */
#include "server/ServiceFixture.h"
#include "server/events/EventStandings.h"

namespace server {
namespace {

using engine::DateTime;
using engine::Json;

// On the plan's calendar run 185 lasts from 6 to 9 January 2026; the next starts on the 10th.
constexpr int instance = 185;
const DateTime duringRun = DateTime::FromCivil(2026, 1, 6, 12);
const DateTime afterRun = DateTime::FromCivil(2026, 1, 9, 12);

class EventStandingsFunctions : public ServiceFixtureOnEachDatabase {
protected:
    // Without the service's own rivals a board holds just the accounts that a test gives points,
    // so positions can be counted by hand.
    EventStandingsFunctions() {
        service.SetRivals(0);
        SetClock(duringRun);
    }

    // The login must come after the clock is set: a session opened at the earlier time may have
    // lapsed by the new one.
    void SetClock(DateTime time) {
        clock.Set(time);
        LogInAgain();
    }
    // Makes the account on first use of the device name and sets its points outright, past the
    // game's own reports.
    void SetPoints(const std::string& device, std::int64_t points) {
        service.WithPlayer(service.EnsureAccount(device), [&](Player& player) {
            player.SetStatistic(EventStandings::PointsStatistic(instance), points);
        });
    }
    void SetOwnPoints(std::int64_t points) {
        WithPlayer([&](Player& player) {
            player.SetStatistic(EventStandings::PointsStatistic(instance), points);
        });
    }
    // The instance ties the save to its run, and the level decides which milestones the summary
    // lists.
    void PlayRun(int level) {
        Store(Scope::Player, "EventPlayerSave",
              {{"CurrentEventInstanceId", instance}, {"PlayerLevel", level}});
    }
};

TEST_P(EventStandingsFunctions, TheBoardRanksTheRunsPointsIntoTheEventsTiers) {
    // The rivals hold 100 to 1200. With 750 the player has five of them ahead, 800 to 1200, and so
    // stands sixth.
    for (int rival = 1; rival <= 12; ++rival) {
        SetPoints("rival " + std::to_string(rival), rival * 100);
    }
    SetOwnPoints(750);
    Json standing = ResultOf("GetMainEventData");
    EXPECT_EQ(standing.at("Status"), 1);
    EXPECT_EQ(standing.at("PlayerPosition"), 6);
    EXPECT_EQ(standing.at("PlayerStat"), 750);
    EXPECT_EQ(standing.at("EventRank"), "Top 10");
    EXPECT_EQ(standing.at("NextEventRank"), "5th");
    // Passing the fifth takes one point more than the fifth holds: 800 + 1 - 750 = 51.
    EXPECT_EQ(standing.at("AmountToNextRank"), 51);
    EXPECT_EQ(standing.at("Top5Stats"), Json({1200, 1100, 1000, 900, 800}));
    EXPECT_EQ(standing.at("Top5").size(), 5u);

    SetOwnPoints(1300);
    EXPECT_EQ(ResultOf("GetMainEventData").at("EventRank"), "1st");

    // Between runs there is no board.
    SetClock(afterRun);
    ExpectRefused("GetMainEventData", Json::object());
}

TEST_P(EventStandingsFunctions, TheRivalsClimbAsTheRunGoesOn) {
    service.SetRivals(8);
    const Json early = ResultOf("GetMainEventData");
    // 36 hours after noon on the 6th is midnight at the start of the 8th, still inside the run.
    SetClock(duringRun.AddSeconds(36 * 3600.0));
    const Json later = ResultOf("GetMainEventData");
    ASSERT_EQ(later.at("Top5Stats").size(), 5u);
    EXPECT_GT(later.at("Top5Stats").at(0).get<int>(), early.at("Top5Stats").at(0).get<int>());
    // The eight rivals and the player, who is counted without having any points.
    EXPECT_EQ(later.at("TotalPlayers"), 9);
}

TEST_P(EventStandingsFunctions, AnEndedRunIsSummedUpOnceAndEachListClaimedOnce) {
    // The rival's 100 against the player's 400 puts the player first, which decides the tier whose
    // rewards are expected below.
    SetPoints("rival", 100);
    SetOwnPoints(400);
    PlayRun(5);
    EXPECT_EQ(ResultOf("ProcessCompletedMainEvents").at("Status"), 1);
    EXPECT_TRUE(Stored(Scope::ReadOnly, "EventSummaries").is_null()); // still running

    SetClock(afterRun);
    EXPECT_EQ(ResultOf("ProcessCompletedMainEvents").at("Status"), 1);
    EXPECT_EQ(ResultOf("ProcessCompletedMainEvents").at("Status"), 1); // nothing left to do
    const Json summaries = Stored(Scope::ReadOnly, "EventSummaries");
    ASSERT_EQ(summaries.size(), 1u);
    const Json& summary = summaries[0];
    EXPECT_EQ(summary.at("InstanceId"), instance);
    EXPECT_EQ(summary.at("FinalPosition"), 1);
    EXPECT_EQ(summary.at("FinalRank"), "1st");
    // The milestones below level 5, and the first tier's two legendary chests as two entries.
    EXPECT_EQ(summary.at("ProgressRewards"),
              Json::parse(R"([{"ItemName":"cash","Quantity":500,"Rarity":"legendary"},
                              {"ItemName":"common_chest","Quantity":1,"Rarity":"common"},
                              {"ItemName":"diamonds","Quantity":20,"Rarity":"legendary"}])"));
    int chests = 0;
    // Counts entries, not quantities: a single entry with a Quantity of 2 would fail here.
    for (const Json& reward : summary.at("RankRewards")) {
        if (reward.at("ItemName") == "legendary_chest") {
            ++chests;
            EXPECT_EQ(reward.at("Quantity"), 1);
        }
    }
    EXPECT_EQ(chests, 2);
    // Summing up also clears the player's documents under the calendar's event keys, so nothing of
    // the ended run is left in them.
    for (const std::string& key : EventCalendar::EventKeys()) {
        EXPECT_TRUE(Stored(Scope::Player, key).is_null()) << key;
    }

    // Cash is the main game's; chests are opened from their tiles, so none is granted here.
    const Json first = ResultOf("ClaimEventProgressRewards", {{"InstanceId", instance}});
    EXPECT_EQ(first.at("Status"), 1);
    EXPECT_EQ(first.at("Rewards"), summary.at("ProgressRewards"));
    EXPECT_EQ(Held("cash"), 500);
    EXPECT_EQ(Held("diamonds"), 20);
    EXPECT_EQ(Held("common_chest"), 0);
    EXPECT_EQ(Stored(Scope::ReadOnly, "EventSummaries")[0].at("ProgressRewardsClaimed"), true);
    // Sent again because its answer was lost: the same answer, nothing granted twice.
    EXPECT_EQ(ResultOf("ClaimEventProgressRewards", {{"InstanceId", instance}}), first);
    EXPECT_EQ(Held("diamonds"), 20);

    const Json rank = ResultOf("ClaimEventRankRewards", {{"InstanceId", instance}});
    EXPECT_EQ(rank.at("Rewards"), summary.at("RankRewards"));
    // The 20 from the progress list and 500 more from the rank list. The two lists are claimed
    // apart, and claiming one leaves the other open.
    EXPECT_EQ(Held("diamonds"), 520);
    EXPECT_EQ(Held("GSpeed"), 5);
    EXPECT_EQ(ResultOf("ClaimEventRankRewards", {{"InstanceId", instance}}), rank);
    EXPECT_EQ(Held("diamonds"), 520);

    // No number, a number as text, a fraction, zero, and a run that this player has no summary of.
    // Both claims must refuse each of them.
    for (const Json& bad : {Json::object(), Json{{"InstanceId", "185"}}, Json{{"InstanceId", 1.5}},
                            Json{{"InstanceId", 0}}, Json{{"InstanceId", instance + 1}}}) {
        ExpectRefused("ClaimEventProgressRewards", bad);
        ExpectRefused("ClaimEventRankRewards", bad);
    }
}

TEST_P(EventStandingsFunctions, ARunWithoutPointsOrLevelsLeavesNothingToClaim) {
    // Rewards come from milestones below the level reached, and level 1 has none below it. No
    // points were set either, so there is no rank to reward.
    PlayRun(1);
    SetClock(afterRun);
    ResultOf("ProcessCompletedMainEvents");
    const Json summary = Stored(Scope::ReadOnly, "EventSummaries")[0];
    EXPECT_EQ(summary.at("ProgressRewards"), Json::array());
    EXPECT_EQ(summary.at("RankRewards"), Json::array());
    // An empty list counts as claimed from the start, which is why the claim below is refused
    // instead of answered with nothing.
    EXPECT_EQ(summary.at("ProgressRewardsClaimed"), true);
    EXPECT_EQ(summary.at("RankRewardsClaimed"), true);
    ExpectRefused("ClaimEventProgressRewards", {{"InstanceId", instance}});
}

TEST_P(EventStandingsFunctions, ASaveThatDoesNotReadIsSetAsideNotLost) {
    WithPlayer([](Player& player) {
        // Written as raw text because Store takes a Json value and could not hold a document that
        // breaks off.
        player.WriteText(Scope::Player, "EventPlayerSave", "{\"PlayerLevel\": 4,");
    });
    EXPECT_EQ(ResultOf("ProcessCompletedMainEvents").at("Status"), 1);
    EXPECT_TRUE(Stored(Scope::ReadOnly, "EventSummaries").is_null());
    EXPECT_TRUE(Stored(Scope::Player, "EventPlayerSave").is_null());
    const auto kept = WithPlayer([](Player& player) {
        return player.ReadText(Scope::Player, "UnreadableEventPlayerSave").value_or("");
    });
    // The text must be kept exactly as it was, under the new key, while the old key is emptied.
    EXPECT_EQ(kept, "{\"PlayerLevel\": 4,");
}

/// A fixed calendar that has lost the save's run cannot say that it ended: the save stays, unless
/// another run is in force, which the save's run cannot overlap.
TEST_P(EventStandingsFunctions, ASaveWhoseRunTheCalendarLostIsKeptUntilAnotherRuns) {
    // Run 186, in force from 11:00 on the 6th. The save below started at 10:00, before this run,
    // so it cannot belong to it.
    const Json other{{"EventID", 1},
                     {"DataName", "EventOneData"},
                     {"EventInstanceID", instance + 1},
                     {"StartTime", duringRun.AddHours(-1).ToUsText()},
                     {"EndTime", duringRun.AddDays(3).ToUsText()}};
    // The save's own run, under a number that the calendar's damage gave it.
    const Json renumbered{{"EventID", 1},
                          {"DataName", "EventOneData"},
                          {"EventInstanceID", 7},
                          {"StartTime", DateTime::FromCivil(2026, 1, 6).ToUsText()},
                          {"EndTime", afterRun.ToUsText()}};
    // What the calendar lists, and whether the save must still be there after processing.
    const struct {
        Json schedules;
        bool kept;
    } cases[] = {
        {Json::array({renumbered}), true},
        {Json::object(), true},
        {nullptr, true},
        {Json::array({nullptr, 7, Json{{"EventInstanceID", "junk"}}}), true},
        {Json::array({Json{{"EventInstanceID", instance}, {"StartTime", Json::array()}}}), true},
        {Json::array({other}), false},
    };
    // The start time is what links the save to the renumbered run: 10:00 on the 6th lies between
    // that run's midnight start and its end on the 9th, though the numbers 185 and 7 differ.
    const auto playRun = [this] {
        Store(Scope::Player, "EventPlayerSave",
              {{"CurrentEventInstanceId", instance},
               {"PlayerLevel", 3},
               {"EventStartTime", duringRun.AddHours(-2).ToIso()}});
    };
    for (const auto& [schedules, kept] : cases) {
        service.OverrideTitleData("EventScheduler", Json{{"Schedules", schedules}}.dump());
        // Stored anew for each case, so that one that removes the save cannot affect the next.
        playRun();
        EXPECT_EQ(ResultOf("ProcessCompletedMainEvents").at("Status"), 1) << schedules;
        EXPECT_EQ(Stored(Scope::Player, "EventPlayerSave").is_object(), kept) << schedules;
    }
    // Nor does a calendar that does not read keep the player from logging in.
    for (const std::string text : {"{\"Schedules\": [", "17"}) {
        service.OverrideTitleData("EventScheduler", text);
        playRun();
        LogInAgain();
        EXPECT_EQ(ResultOf("ProcessCompletedMainEvents").at("Status"), 1) << text;
        EXPECT_TRUE(Stored(Scope::Player, "EventPlayerSave").is_object()) << text;
    }
}

TEST_P(EventStandingsFunctions, ACalendarThatDoesNotReadHasNoBoardAndSaysSo) {
    // Four depths of damage: text that breaks off, a number for the whole, a number for the list,
    // and an entry whose fields have the wrong types.
    for (const std::string text : {"{\"Schedules\": [", "17", R"({"Schedules": 5})",
                                   R"({"Schedules": [{"EventID": "one", "StartTime": []}]})"}) {
        service.OverrideTitleData("EventScheduler", text);
        ExpectRefused("GetMainEventData", Json::object());
    }
    // Its entries that read still name their runs.
    const Json sound{{"EventID", 1},
                     {"DataName", "EventOneData"},
                     {"EventInstanceID", instance},
                     {"StartTime", duringRun.AddHours(-1).ToUsText()},
                     {"EndTime", duringRun.AddDays(1).ToUsText()}};
    // The damaged entry comes first, so a reader that gave up at it would never reach the sound
    // one.
    service.OverrideTitleData(
        "EventScheduler",
        Json{{"Schedules", Json::array({Json{{"EventID", "one"}}, sound})}}.dump());
    EXPECT_EQ(ResultOf("GetMainEventData").at("Status"), 1);
}

INSTANTIATE_TEST_SUITE_P(Databases, EventStandingsFunctions,
                         testing::Values("Embedded", "Postgres"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace server
