/*
 * Checks how a repeating plan becomes numbered event runs, and how a player's documents of a
 * finished run are replaced by a summary. The first test calls EventCalendar directly with fixed
 * times. The second writes a save into the fixture's service, moves the clock, and lets
 * GetPlayerData trigger the clearing before it reads the stored documents back.
 */
#include "server/events/EventCalendar.h"
#include "server/Content.h"
#include "server/ServiceFixture.h"

namespace server {
namespace {

using engine::DateTime;

// Three days of event and one of gap make a cycle of four days, so run n starts 4 * (n - 1) days
// after the anchor.
const engine::Json plan = {{"Anchor", "2024-01-01T00:00:00Z"},
                           {"EventDays", 3},
                           {"GapDays", 1},
                           {"Events", {{{"EventID", 1}, {"DataName", "EventOneData"}}}}};

TEST(EventCalendar, SomethingRunsOrComesAtAnyTime) {
    const DateTime anchor = DateTime::FromCivil(2024, 1, 1);
    // Day 3 is the very end of run 1 and still belongs to it; day 3.5 lies in the gap, so run 2 is
    // the one to come. 19 July 2031 is 2756 days after the anchor, and 2756 / 4 = 689 full cycles,
    // so run 690 began that midnight. Before the anchor, run 1 is still ahead.
    const struct {
        DateTime now;
        int instance;
        bool running;
    } cases[] = {
        {anchor, 1, true},
        {anchor.AddDays(3), 1, true},
        {anchor.AddDays(3.5), 2, false},
        {anchor.AddDays(4), 2, true},
        {DateTime::FromCivil(2031, 7, 19, 13), 690, true},
        {DateTime::FromCivil(2023, 6, 1), 1, false},
    };
    for (const auto& each : cases) {
        const auto runs = EventCalendar::RunsAround(plan, each.now);
        // The first run that has not ended is the current or the next one, which holds only if the
        // runs come in order of time.
        const auto current =
            std::ranges::find_if(runs, [&](const EventRun& run) { return run.end >= each.now; });
        ASSERT_NE(current, runs.end()) << each.now.ToIso();
        EXPECT_EQ(current->instanceId, each.instance) << each.now.ToIso();
        EXPECT_EQ(current->start <= each.now, each.running) << each.now.ToIso();
        if (each.now >= anchor) {
            // The gap lasts one day, so the next start is always less than a day away; for a run
            // under way the difference is zero or negative. Before the anchor the wait may be
            // longer, hence the condition.
            EXPECT_LT(current->start - each.now, engine::TimeSpan::FromDays(1)) << each.now.ToIso();
        }
    }
    const engine::Json schedule = EventCalendar::Schedule(plan, anchor.AddDays(5));
    // Day 5 is 6 January, within run 2, which lasts from the 5th to the 8th. It stands at index 1
    // of the three, the place that RunningInstance reads.
    ASSERT_EQ(schedule["Schedules"].size(), 3);
    EXPECT_EQ(schedule["Schedules"][1]["StartTime"], "1/5/2024 12:00:00 AM");
    EXPECT_EQ(schedule["Schedules"][1]["EndTime"], "1/8/2024 12:00:00 AM");
}

class EventCalendarService : public ServiceFixture {
protected:
    // The save is written after the loop, so that an empty document cannot replace it if its key
    // is among the event's keys.
    void SaveEventFor(int instance) {
        for (const std::string& key : EventCalendar::EventKeys()) {
            Store(Scope::Player, key, engine::Json::object());
        }
        Store(Scope::Player, "EventPlayerSave",
              {{"CurrentEventInstanceId", instance},
               {"PlayerLevel", 4},
               {"CashCollected", 900},
               {"Sessions", 4},
               {"ActiveTimePlayed", 1800},
               {"TotalPuffsCaught", 6},
               {"Purchases", {"divozodidor"}}});
    }
    // The title data holds the schedule as a string of JSON, so it has to be parsed a second time.
    int RunningInstance() {
        const engine::Json data = Ask("GetTitleData", {{"keys", {"EventScheduler"}}});
        const engine::Json schedule =
            engine::ParseJson(data["data"]["EventScheduler"].get<std::string>());
        return schedule["Schedules"][1]["EventInstanceID"].get<int>();
    }
};

TEST_F(EventCalendarService, ClearsARunsDocumentsOnceItIsOver) {
    const int running = RunningInstance();
    SaveEventFor(running);
    // While the run lasts, the same call that later clears the documents must leave them alone.
    Ask("GetPlayerData");
    EXPECT_FALSE(Stored(Scope::Player, "EventPlayerSave").is_null());

    // Four days on, that run is over: its progress is summed up and its documents are gone.
    // The player keeps coming, so that the session stays open.
    for (int visit = 0; visit < 5; ++visit) {
        // Five steps of 20 hours make 100 hours, or four days and four hours, with less than a day
        // between two calls.
        clock.Advance(20 * 3600.0);
        Ask("GetPlayerData");
    }
    for (const std::string& key : EventCalendar::EventKeys()) {
        EXPECT_TRUE(Stored(Scope::Player, key).is_null()) << key;
    }
    const engine::Json summaries = Stored(Scope::ReadOnly, "EventSummaries");
    ASSERT_EQ(summaries.size(), 1);
    EXPECT_EQ(summaries[0]["EventInstanceID"], running);
    EXPECT_EQ(summaries[0]["PlayerLevel"], 4);
    EXPECT_EQ(summaries[0]["CashCollected"], 900);
    // The run's statistics come from the save.
    EXPECT_EQ(summaries[0]["Sessions"], 4);
    // 1800 of active time over 4 sessions gives 450.
    EXPECT_EQ(summaries[0]["TimePerSession"], 450.0);
    EXPECT_EQ(summaries[0]["TotalPuffs"], 6);
    EXPECT_EQ(summaries[0]["Purchases"], engine::Json::array({"divozodidor"}));
    // The save names no start of its own, and the summary then shows the run's start as the
    // player's.
    EXPECT_EQ(summaries[0]["EventPlayerStart"], summaries[0]["EventStart"]);

    // A save of no known run is cleared too, with no summary, for there is nothing to claim;
    // nothing to clear leaves the summaries alone.
    SaveEventFor(0);
    // Runs are numbered from 1, so instance 0 matches none.
    Ask("GetPlayerData");
    EXPECT_TRUE(Stored(Scope::Player, "EventPlayerSave").is_null());
    Ask("GetPlayerData");
    EXPECT_EQ(Stored(Scope::ReadOnly, "EventSummaries").size(), 1);
}

} // namespace
} // namespace server
