/*
 * Checks the export races and seasons, from the calls a player makes down to the boards in
 * storage. The service tests ship goods, move the clock past a race or season, and then have the
 * result recorded and claimed. The plan tests compare the dated tables with their text and the
 * rivals' points with what the plan calls for at a given time. The storage tests write boards
 * inside transactions and attempts, undo some of them, and check that what is held in memory still
 * agrees with what was stored.
 */
#include "engine/Paths.h"
#include "server/Refusal.h"
#include "server/ServiceFixture.h"
#include "server/TemporaryFolder.h"
#include "server/export/RivalPoints.h"
#include "server/export/Standing.h"
#include "server/storage/Database.h"
#include "server/storage/Schema.h"
#include "server/storage/SharedDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <set>

namespace server {
namespace {

using engine::DateTime;
using engine::Json;

/// A service on a clock inside race 1 of the plan, which runs from Monday 5 January 2026 at noon
/// for six days.
class ExportEventFunctions : public ServiceFixtureOnEachDatabase {
protected:
    ExportEventFunctions() {
        // Each test makes the rivals it needs.
        service.SetRivals(0);
        SetClock(DateTime::FromCivil(2026, 1, 6, 12));
    }

    /// Sessions lapse after a day, so the player logs in again.
    void SetClock(DateTime time) {
        clock.Set(time);
        LogInAgain();
    }

    // Returned by value, so a test can go on using the plan whatever becomes of the content it was
    // read from.
    ExportPlan Plan() { return ExportPlan::Of(*service.CurrentContent()); }
    // Takes Json for every field, so that the refusal tests can send text, null or fractions where
    // numbers belong.
    static Json Report(Json train, Json type, Json value) {
        return {{"TrainNumber", train}, {"EventType", type}, {"Value", value}};
    }
    // A report of type 1 is the one that counts points; type 0 is accepted but adds nothing.
    void Ship(int points) { ResultOf("ShipmentEvent", Report(1, 1, points)); }
    std::int64_t Statistic(const std::string& name) {
        return WithPlayer([&](Player& player) { return player.Statistic(name); });
    }
    /// Another account with those points in every statistic named.
    void AddRival(const std::string& device, std::int64_t points,
                  const std::vector<std::string>& statistics = {"Export Race 1"}) {
        // The account is made on first use of the device name. The points are set directly, so a
        // rival can have season points without having raced.
        service.WithPlayer(service.EnsureAccount(device), [&](Player& player) {
            for (const std::string& statistic : statistics) {
                player.SetStatistic(statistic, points);
            }
        });
    }
    Json TitleTable(const std::string& key) {
        // The answer carries each table as a text inside its JSON, so the table has to be parsed a
        // second time.
        return engine::ParseJson(
            Ask("GetTitleData", {{"keys", {key}}}).at("data").at(key).get<std::string>());
    }
};

TEST_P(ExportEventFunctions, TheTitleDataAlwaysHoldsARaceToComeAndTheCurrentSeason) {
    // Before the plan's first race, an hour after race 1 ended at noon on the 11th, and a year and
    // a half on, where a fixed list of races might have run out.
    for (const DateTime now :
         {DateTime::FromCivil(2025, 12, 1), DateTime::FromCivil(2026, 1, 11, 13),
          DateTime::FromCivil(2027, 6, 30, 23)}) {
        SCOPED_TRACE(now.ToIso());
        SetClock(now);
        const Json events = TitleTable("TrainEvents").at("ExportEvents");
        ASSERT_FALSE(events.empty());
        EXPECT_TRUE(std::ranges::any_of(events, [&](const Json& event) {
            return *DateTime::Parse(event.at("EventStart").get<std::string>()) > now;
        }));
        const Json seasons = TitleTable("SeasonalExports").at("Seasons");
        // A season includes its start but not its end, so at the moment one follows another just
        // one of them counts. Before the first race there is none, and from then on there must be
        // exactly one.
        EXPECT_EQ(std::ranges::count_if(
                      seasons,
                      [&](const Json& season) {
                          return *DateTime::Parse(season.at("SeasonStart").get<std::string>()) <=
                                     now &&
                                 now < *DateTime::Parse(season.at("SeasonEnd").get<std::string>());
                      }),
                  now < Plan().FirstRaceStart ? 0 : 1);
    }
}

TEST_P(ExportEventFunctions, ShipmentsCountOnceAndOnlyWhileARaceRuns) {
    // Only the second report counts, so both boards show 210. If type 0 counted as well, they
    // would show 420.
    ResultOf("ShipmentEvent", Report(2, 0, 210.0));
    ResultOf("ShipmentEvent", Report(2, 1, 210.0));
    EXPECT_EQ(Statistic("Export Race 1"), 210);
    EXPECT_EQ(Statistic("Season 1Exports"), 210);

    SetClock(DateTime::FromCivil(2026, 1, 12, 6)); // between races 1 and 2
    // Ship goes through ResultOf, so the report must be answered, not refused. It just adds to
    // neither the race nor the season.
    Ship(50);
    EXPECT_EQ(Statistic("Export Race 1"), 210);
    EXPECT_EQ(Statistic("Season 1Exports"), 210);

    // In turn an unknown train, an unknown type, a negative value, text, null, and a number far
    // too large for a 64-bit count.
    for (const auto& bad : {Report(6, 1, 5), Report(1, 2, 5), Report(1, 1, -5), Report(1, 1, "5"),
                            Report(1, 1, nullptr), Report(1, 1, 1e300)}) {
        ExpectRefused("ShipmentEvent", bad);
    }
}

TEST_P(ExportEventFunctions, ThePlayerClimbsPastRivalsThroughTheTiers) {
    // Rivals at 100 to 1200 in steps of 100, so each position can be worked out from the player's
    // points.
    for (int rival = 1; rival <= 12; ++rival) {
        AddRival("rival " + std::to_string(rival), rival * 100);
    }
    Json standing = ResultOf("GetActiveTrainEventData");
    EXPECT_EQ(standing.at("PlayerStat"), 0);
    // A player who has shipped nothing is still placed, behind all twelve rivals, and is counted
    // among the 13.
    EXPECT_EQ(standing.at("PlayerPosition"), 13);
    EXPECT_EQ(standing.at("TotalPlayers"), 13);
    EXPECT_EQ(standing.at("Top5Stats"), Json({1200, 1100, 1000, 900, 800}));

    Ship(750);
    standing = ResultOf("GetActiveTrainEventData");
    // Five rivals, 800 to 1200, are ahead of 750. The player pushes those below down by one place,
    // so the rival with 300 is now eleventh, the first one outside the top ten.
    EXPECT_EQ(standing.at("PlayerPosition"), 6);
    EXPECT_EQ(standing.at("EventRank"), "Top 10");
    EXPECT_EQ(standing.at("NextEventRank"), "5th");
    EXPECT_EQ(standing.at("AmountToNextRank"), 51);      // past the 800 of the fifth
    EXPECT_EQ(standing.at("AmountToPreviousRank"), 450); // ahead of the 300 of the eleventh

    // Shipments add up: 750 + 500 = 1250, which is 50 ahead of the best rival. With no tier above
    // the first, the amount to the next is 0.
    Ship(500);
    standing = ResultOf("GetActiveTrainEventData");
    EXPECT_EQ(standing.at("PlayerPosition"), 1);
    EXPECT_EQ(standing.at("EventRank"), "1st");
    EXPECT_EQ(standing.at("AmountToNextRank"), 0);
    EXPECT_EQ(standing.at("AmountToPreviousRank"), 50);
    EXPECT_EQ(standing.at("Top5Stats").at(0), 1250);

    SetClock(DateTime::FromCivil(2026, 1, 12, 6));
    standing = ResultOf("GetActiveTrainEventData");
    // Between races the call still answers, with position 0 and an empty rank, where the main
    // event's board refuses.
    EXPECT_EQ(standing.at("PlayerPosition"), 0);
    EXPECT_EQ(standing.at("EventRank"), "");
}

TEST_P(ExportEventFunctions, AnEndedRaceIsRecordedOnceAndClaimedOnceEvenWhenTheAnswerIsLost) {
    // One rival at 900 against the player's 400 makes the player second, which decides the rewards
    // claimed below.
    AddRival("rival", 900);
    Ship(400);
    ResultOf("ProcessCompletedTrainEvent");
    EXPECT_TRUE(Stored(Scope::Player, "TrainEventRewards").is_null()); // still running

    SetClock(DateTime::FromCivil(2026, 1, 19, 8)); // a week after the end, during race 3
    ResultOf("ProcessCompletedTrainEvent");
    // The second call finds the race already recorded and must not add a second entry.
    ResultOf("ProcessCompletedTrainEvent");
    const Json results = Stored(Scope::Player, "TrainEventRewards");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].at("EventNumber"), 1);
    EXPECT_EQ(results[0].at("FinalPosition"), 2);
    EXPECT_EQ(results[0].at("FinalRank"), "2nd");
    EXPECT_EQ(results[0].at("Claimed"), false);

    const Json claim = {{"EventNumber", 1}, {"receiptId", "claim-1"}};
    const Json first = ResultOf("ClaimTrainEventRewards", claim);
    EXPECT_EQ(first.at("Status"), "Success");
    EXPECT_EQ(first.at("Rewards").at(0).at("ItemName"), "epicSuperManager");
    const int diamonds = Held("diamonds");
    EXPECT_EQ(diamonds, 300);
    EXPECT_EQ(Held("timeTravel4h"), 2);
    EXPECT_EQ(Stored(Scope::Player, "TrainEventRewards")[0].at("Claimed"), true);

    // The same receipt brings back the first answer, and the unchanged diamonds show that nothing
    // was granted again.
    EXPECT_EQ(ResultOf("ClaimTrainEventRewards", claim), first); // the answer was lost
    EXPECT_EQ(Held("diamonds"), diamonds);
    // Race 1 is claimed by now, and without the receipt this cannot pass for a resend. Race 2 has
    // no result recorded for this player.
    ExpectRefused("ClaimTrainEventRewards", {{"EventNumber", 1}});
    ExpectRefused("ClaimTrainEventRewards", {{"EventNumber", 2}});
    for (const Json& bad :
         {Json::object(), Json{{"EventNumber", "1"}}, Json{{"EventNumber", 1.5}}}) {
        ExpectRefused("ClaimTrainEventRewards", bad);
    }
}

TEST_P(ExportEventFunctions, AnEndedSeasonIsRecordedAndClaimedOnce) {
    // The rival is given points in the season's statistic alone, while a shipment counts for race
    // and season alike: 300 against 2000 makes the player second.
    AddRival("rival", 2000, {"Season 1Exports"});
    Ship(300);
    EXPECT_EQ(ResultOf("GetSeasonalLeaderboardData", {{"EventNumber", 0}}).at("PlayerPosition"), 2);

    SetClock(DateTime::FromCivil(2026, 2, 3)); // in season 2
    const Json standing = ResultOf("GetSeasonalLeaderboardData", {{"EventNumber", 0}});
    EXPECT_EQ(standing.at("SeasonFound"), true);
    // Each season has its own statistic, so the 300 shipped in season 1 do not show in season 2.
    EXPECT_EQ(standing.at("PlayerStat"), 0);
    ResultOf("CheckSeasonalExportsRewards");
    ResultOf("CheckSeasonalExportsRewards");
    const Json results = Stored(Scope::ReadOnly, "SeasonalExportRewards");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].at("Season"), "Season 1");
    EXPECT_EQ(results[0].at("FinalRank"), "2nd");

    // A season is claimed by its name together with its start, which is taken from the recorded
    // result as it stands there.
    const Json claim = {{"SeasonToClaim", "Season 1"},
                        {"SeasonStartToClaim", results[0].at("SeasonStart")}};
    EXPECT_EQ(ResultOf("ClaimSeasonalExportsRewards", claim).size(), 4u);
    EXPECT_EQ(Held("diamonds"), 1000);
    // A repeated season claim is neither refused nor given the first answer again: it gets an
    // empty list, and the diamonds stay at 1000.
    EXPECT_EQ(ResultOf("ClaimSeasonalExportsRewards", claim), Json::array());
    EXPECT_EQ(Held("diamonds"), 1000);
    // A missing start, a start that is no date, and a season given as a number.
    for (const Json& bad : {Json{{"SeasonToClaim", "Season 1"}},
                            Json{{"SeasonToClaim", "Season 1"}, {"SeasonStartToClaim", "soon"}},
                            Json{{"SeasonToClaim", 1}, {"SeasonStartToClaim", "2026-01-05"}}}) {
        ExpectRefused("ClaimSeasonalExportsRewards", bad);
    }
}

/// A season's board read by its name, between the season's own calls, shows the rivals as those
/// calls would: as the season stands while it runs, and at its end once it is over.
TEST_P(ExportEventFunctions, ASeasonsBoardReadByNameShowsTheRivalsUpToDate) {
    service.SetRivals(8);
    Ship(300);
    // Ten rows are enough for the eight rivals and the player, so the comparisons below cover the
    // whole board.
    const auto board = [&] {
        return Ask("GetLeaderboardAroundPlayer",
                   {{"statistic", "Season 1Exports"}, {"maxRows", 10}})
            .at("rows");
    };
    ResultOf("GetSeasonalLeaderboardData", {{"EventNumber", 0}});
    Json last = board();
    ASSERT_EQ(last.size(), 9u);
    // The call that brings the season's board up to date at each time. On 3 February season 1 is
    // over, so it is the rewards check that settles its final points.
    const struct {
        DateTime now;
        const char* seasonsCall;
    } reads[] = {
        {DateTime::FromCivil(2026, 1, 8, 12), "GetSeasonalLeaderboardData"}, // in race 1
        {DateTime::FromCivil(2026, 1, 20), "GetSeasonalLeaderboardData"},    // in race 3
        {DateTime::FromCivil(2026, 2, 3), "CheckSeasonalExportsRewards"},    // in season 2
    };
    for (const auto& read : reads) {
        SCOPED_TRACE(read.now.ToIso());
        SetClock(read.now);
        // The race's standing brings only the race's board up to date.
        ResultOf("GetActiveTrainEventData");
        // The order matters: the board is read by name before the season's own call. The other way
        // round, that call would already have refreshed the board and the comparison would show
        // nothing.
        const Json byName = board();
        // The board must have changed since the last reading, or a stale one would pass the next
        // check as well.
        EXPECT_NE(byName, last);
        ResultOf(read.seasonsCall, {{"EventNumber", 0}});
        EXPECT_EQ(board(), byName);
        last = byName;
    }
}

/// The dated tables are written as text with their undated parts kept: at any time, and after
/// the plan changed, they must be the text of the tables themselves.
TEST(ExportPlan, DatedTablesAreWrittenAsTheirJson) {
    // A copy of the shared content, since the plan is replaced below and other tests read the
    // shared one.
    Content content = *Content::Shared(engine::ContentDirectory());
    const auto expectSame = [&](DateTime now) {
        SCOPED_TRACE(now.ToIso());
        // Fetched on every call, because SetTable below changes the plan that both sides are
        // compared under.
        const ExportPlan& plan = ExportPlan::Of(content);
        EXPECT_EQ(TrainEventsTextAt(content, now), engine::DumpJson(TrainEventsAt(plan, now)));
        EXPECT_EQ(SeasonalExportsTextAt(content, now),
                  engine::DumpJson(SeasonalExportsAt(plan, now)));
        // As the whole title data's answer holds them.
        for (const auto& [text, quoted] :
             {std::pair{TrainEventsTextAt(content, now), TrainEventsQuotedAt(content, now)},
              {SeasonalExportsTextAt(content, now), SeasonalExportsQuotedAt(content, now)}}) {
            // The quoted form must equal the plain text put through the JSON writer's own quoting,
            // with every quote and backslash in it escaped once more.
            std::string expected;
            engine::detail::AppendQuoted(expected, text);
            EXPECT_EQ(quoted, expected);
        }
    };
    for (const DateTime now : {DateTime::FromCivil(2025, 12, 1), DateTime::FromCivil(2026, 1, 6),
                               DateTime::FromCivil(2026, 2, 3), DateTime::FromCivil(2028, 7, 9)}) {
        expectSame(now);
    }
    Json table = content.Table("ExportPlan");
    // A double quote, an apostrophe, a backslash and a letter outside ASCII: characters that go
    // wrong if the kept text is escaped once too often or too seldom.
    table["Ranks"][0]["Title"] = "Champion \"d'or\" \\ é";
    table["SeasonRanks"][0]["Title"] = "Season's champion";
    // Shortens the races from six days, 144 hours, so the dates change along with the titles.
    table["RaceHours"] = 100;
    content.SetTable("ExportPlan", table);
    // Makes sure that the new title has reached the text. Without this, the comparison below could
    // agree on the old plan on both sides.
    EXPECT_NE(TrainEventsTextAt(content, DateTime::FromCivil(2026, 1, 6)).find("Champion"),
              std::string::npos);
    expectSame(DateTime::FromCivil(2026, 1, 6));
}

TEST(RivalPoints, GrowInShipmentsThroughTheRaceAndDifferByRival) {
    const ExportPlan plan = ExportPlan::Of(*Content::Shared(engine::ContentDirectory()));
    const Race race = RaceNumbered(plan, 3);
    std::set<std::int64_t> totals;
    for (PlayerKey rival = 1; rival <= 50; ++rival) {
        std::int64_t last = 0;
        int changes = 0;
        // Runs in half hours from an hour before the start to a day after the planned length, so
        // it also covers the times when no race is on.
        for (double hour = -1; hour <= plan.RaceHours + 24; hour += 0.5) {
            const std::int64_t points =
                RivalPoints(plan.RivalPace, race, rival, race.start.AddHours(hour));
            // Points may never fall. Together with the 0 required at the start below, this means
            // that they are 0 before the start too.
            ASSERT_GE(points, last) << rival << " at " << hour;
            changes += points != last;
            last = points;
        }
        // The total must build up over several steps instead of arriving in one or two.
        EXPECT_GT(changes, 5) << rival;
        EXPECT_EQ(RivalPoints(plan.RivalPace, race, rival, race.start), 0);
        totals.insert(last);
    }
    // Of 50 rivals more than 40 must end on totals of their own, and the best must have over five
    // times the points of the weakest, so that the board is spread out.
    EXPECT_GT(totals.size(), 40u);
    EXPECT_GT(*totals.rbegin(), 5 * *totals.begin());
}

TEST(RivalPoints, AreWrittenForEveryRivalAndRankWithThePlayer) {
    TemporaryFolder folder;
    Storage storage(folder.path, false);
    const ExportPlan plan = ExportPlan::Of(*Content::Shared(engine::ContentDirectory()));
    const Race race = RaceNumbered(plan, 2);
    storage.Transact([&] {
        const PlayerKey player = storage.AddPlayer(race.start);
        std::vector<PlayerKey> rivals;
        for (int rival = 0; rival < 20; ++rival) {
            rivals.push_back(storage.AddPlayer(race.start));
        }
        // A single point puts the player near the bottom: 100 hours into the race, more than 14 of
        // the 20 rivals must be ahead.
        storage.SetStatistic(player, race.Statistic(), 1);
        const DateTime late = race.start.AddHours(100);
        WriteRivalPoints(storage, plan, race, rivals, late);
        for (const PlayerKey rival : rivals) {
            EXPECT_EQ(storage.Statistic(rival, race.Statistic()),
                      RivalPoints(plan.RivalPace, race, rival, late));
            // The same write also brings up the points of the season that the race belongs to.
            EXPECT_EQ(storage.Statistic(rival, SeasonOf(plan, race).Statistic()),
                      RivalSeasonPoints(plan, SeasonOf(plan, race), rival, late));
        }
        const Standing standing = StandingOf(storage, player, race.Statistic(), plan.Ranks);
        // The 20 rivals and the player.
        EXPECT_EQ(standing.players, 21);
        EXPECT_GT(standing.position, 15);
        EXPECT_EQ(standing.leaders.size(), 5u);
    });
}

/// Rivals' points brought up to a time and then to later ones, more of them than one statement
/// writes, with the board's order kept in memory between: every stored value and every count must
/// be what a board written afresh would give.
class RivalBoards : public EachDatabase, public testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp before storage is made, and a skipped test's body does not
        // run, so the null pointer is never used.
        if (GetParam() == "Postgres" && database.Url().empty()) {
            GTEST_SKIP() << TestDatabase::Missing();
        }
        // No address means the embedded database, kept in the test's own folder. Otherwise the
        // storage opens the shared one.
        storage = database.Url().empty()
                      ? std::make_unique<Storage>(folder.path, false)
                      : std::make_unique<Storage>(OpenSharedDatabase(database.Url()));
    }

    // Declared before storage because members are destroyed in reverse order: the storage has to
    // be gone before its folder is.
    TemporaryFolder folder;
    std::unique_ptr<Storage> storage;
};

TEST_P(RivalBoards, WrittenAgainKeepTheBoardWhole) {
    const ExportPlan plan = ExportPlan::Of(*Content::Shared(engine::ContentDirectory()));
    const Race race = RaceNumbered(plan, 2);
    const Season season = SeasonOf(plan, race);
    constexpr int rivalCount = 90;
    constexpr std::int64_t own = 400;
    storage->Transact([&] {
        // The player is added before the rivals. Ties go to the older account, so a rival with
        // exactly 400 stands behind the player.
        const PlayerKey player = storage->AddPlayer(race.start);
        for (int number = 0; number < rivalCount; ++number) {
            storage->AddRival(race.start, fmt::format("Rival {}", number));
        }
        const std::vector<PlayerKey> rivals = storage->Rivals();
        storage->SetStatistic(player, race.Statistic(), own);
        // The first standing puts the board in memory, before any rival holds points.
        EXPECT_EQ(StandingOf(*storage, player, race.Statistic(), plan.Ranks).players, 1);
        // The start, where every rival has 0, two times only an hour apart, a later one, and the
        // end, where the totals are final.
        for (const DateTime time : {race.start, race.start.AddHours(30), race.start.AddHours(31),
                                    race.start.AddHours(100), race.end}) {
            WriteRivalPoints(*storage, plan, race, rivals, time);
            int ahead = 0;
            for (const PlayerKey rival : rivals) {
                const std::int64_t points = RivalPoints(plan.RivalPace, race, rival, time);
                // Only a higher total puts a rival ahead, for the reason given at the player's
                // creation. With 12 such rivals the position would be 13.
                ahead += points > own ? 1 : 0;
                EXPECT_EQ(storage->Statistic(rival, race.Statistic()), points);
                EXPECT_EQ(storage->Statistic(rival, season.Statistic()),
                          RivalSeasonPoints(plan, season, rival, time));
            }
            const Standing standing = StandingOf(*storage, player, race.Statistic(), plan.Ranks);
            // All 90 rivals count at every time, even at the start: their 0 is a stored value,
            // unlike the missing one before the first write.
            EXPECT_EQ(standing.players, rivalCount + 1);
            EXPECT_EQ(standing.position, ahead + 1);
        }
    });
}

TEST_P(RivalBoards, AnUndoneWriteLeavesEveryBoardAsStored) {
    PlayerKey first = 0;
    PlayerKey second = 0;
    // Counts the rows above a given row in a call of its own. The row is described by account and
    // value, and neither has to match what the board holds.
    const auto ahead = [&](const std::string& board, PlayerKey player, std::int64_t value) {
        int count = 0;
        storage->Transact([&] { count = storage->CountRankedAbove(board, {player, "", value}); });
        return count;
    };
    storage->Transact([&] {
        first = storage->AddPlayer(DateTime{});
        second = storage->AddPlayer(DateTime{});
        // On both boards the first account has 10 and the second 5, so one row is above the second
        // and none above the first. Every check after the undone calls expects these counts again.
        for (const char* board : {"kept", "undone"}) {
            storage->SetStatistic(first, board, 10);
            storage->SetStatistic(second, board, 5);
        }
    });
    // Both boards in memory, then changed by calls that are undone: one refused, one whose
    // attempt failed inside a call that went through, and one that was first read in it.
    ASSERT_EQ(ahead("kept", second, 5), 1);
    ASSERT_EQ(ahead("undone", second, 5), 1);
    EXPECT_THROW(storage->Transact([&] {
        storage->SetStatistic(second, "undone", 20);
        // Inside the call its own change must be visible: with 20 the second account has passed
        // the first's 10.
        EXPECT_EQ(storage->CountRankedAbove("undone", {second, "", 20}), 0);
        storage->SetStatistic(second, "new", 1);
        EXPECT_EQ(storage->CountRankedAbove("new", {second, "", 1}), 0);
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    storage->Transact([&] {
        // The exception is caught inside the outer call, so only the attempt is undone and the
        // call itself goes through. Were the first account left at 1, nothing would be above the
        // second's 5.
        EXPECT_THROW(storage->Attempt([&] {
            storage->SetStatistic(first, "kept", 1);
            throw std::runtime_error("refused");
        }),
                     std::runtime_error);
    });
    for (const char* board : {"kept", "undone"}) {
        EXPECT_EQ(ahead(board, second, 5), 1) << board;
        EXPECT_EQ(ahead(board, first, 10), 0) << board;
    }
    EXPECT_EQ(ahead("new", second, 1), 0);
    // This row shows whether anything stayed behind: a leftover value of 1 would rank above 0 and
    // be counted.
    EXPECT_EQ(ahead("new", first, 0), 0);
}

TEST_P(RivalBoards, AValueSomeRowsAwayIsThatOfTheLastOfThoseRows) {
    storage->Transact([&] {
        // Ties, so that the accounts' age orders some of the rows.
        std::vector<RankedRow> held;
        // Eight rows, four of them tied at 30.
        for (const std::int64_t value : {50, 30, 30, 30, 10, 70, 30, 0}) {
            const PlayerKey player = storage->AddPlayer(DateTime{});
            storage->SetStatistic(player, "board", value);
            held.push_back({player, "", value});
        }
        // Has no row on the board during the first check. As the youngest account it ranks last
        // among equal values.
        const PlayerKey newest = storage->AddPlayer(DateTime{});
        const auto check = [&](const std::string& when) {
            // Each row on the board, and rows off it among ties, above all and below all.
            std::vector<RankedRow> rows = held;
            for (const std::int64_t value : {80, 50, 30, 5, -1}) {
                rows.push_back({newest, "", value});
            }
            // Two accounts asked about at values they do not hold: the first has 50 and the other
            // 70. The board must be searched by the row given, not by where the account really
            // stands.
            rows.push_back({held[0].player, "", 30});
            rows.push_back({held[5].player, "", 10});
            for (const RankedRow& row : rows) {
                for (const bool above : {true, false}) {
                    // Goes beyond the number of rows on the board, so the answer for a place that
                    // does not exist is tried too.
                    for (int distance = 1; distance <= 11; ++distance) {
                        const auto between = above ? storage->RankedAbove("board", row, distance)
                                                   : storage->RankedBelow("board", row, distance);
                        // The rows come nearest first, so the last of a full list is the one
                        // sought. Above the row with 10 stand four rows of 30, then 50 and 70:
                        // distance 5 gives 50, distance 6 gives 70, and distance 7 gives no value.
                        const std::optional<std::int64_t> expected =
                            static_cast<int>(between.size()) == distance
                                ? std::optional(between.back().value)
                                : std::nullopt;
                        EXPECT_EQ(storage->ValueAway("board", row, distance, above), expected)
                            << when << ": " << row.player << " at " << row.value << ", " << distance
                            << (above ? " above" : " below");
                    }
                }
            }
        };
        check("as written");
        // Moved on the board that is now in memory: one of the tied leaves them, one joins.
        storage->SetStatistic(held[2].player, "board", 60);
        // The expected rows are kept in step with the board, since check takes its questions from
        // them.
        held[2].value = 60;
        storage->SetStatistic(newest, "board", 30);
        held.push_back({newest, "", 30});
        check("after moves");
    });
}

TEST_P(RivalBoards, TheRivalsListedAreThoseStored) {
    PlayerKey first = 0;
    PlayerKey second = 0;
    storage->Transact([&] {
        first = storage->AddRival(DateTime{}, "First");
        // Listed after each addition within the same call, so a list kept from the first reading
        // must take in the second rival.
        EXPECT_THAT(storage->Rivals(), testing::ElementsAre(first));
        second = storage->AddRival(DateTime{}, "Second");
        EXPECT_THAT(storage->Rivals(), testing::ElementsAre(first, second));
    });
    // Listed within calls that are undone: one refused, and an attempt that failed inside a
    // call that went through.
    EXPECT_THROW(storage->Transact([&] {
        storage->AddRival(DateTime{}, "Refused");
        // The refused rival shows inside its own call and must be gone once that call is undone.
        EXPECT_EQ(storage->Rivals().size(), 3U);
        throw Refusal("Refused", "undone");
    }),
                 Refusal);
    EXPECT_THAT(storage->Rivals(), testing::ElementsAre(first, second));
    storage->Transact([&] {
        EXPECT_THROW(storage->Attempt([&] {
            // The deletion holds within the attempt. After the attempt is undone, the list must
            // have the rival back at its old place, ahead of the second.
            storage->DeleteRival(first);
            EXPECT_THAT(storage->Rivals(), testing::ElementsAre(second));
            throw Refusal("Refused", "undone");
        }),
                     Refusal);
        EXPECT_THAT(storage->Rivals(), testing::ElementsAre(first, second));
        storage->DeleteRival(second);
    });
    EXPECT_THAT(storage->Rivals(), testing::ElementsAre(first));
    // A rival made before an undone attempt, listed after it, and all of it undone.
    EXPECT_THROW(storage->Transact([&] {
        storage->AddRival(DateTime{}, "Undone");
        // The failed attempt changed nothing itself. Undoing it must not drop the rival that the
        // enclosing call had added before it, hence the 2 below.
        EXPECT_THROW(storage->Attempt([] { throw Refusal("Refused", "undone"); }), Refusal);
        EXPECT_EQ(storage->Rivals().size(), 2U);
        throw Refusal("Refused", "undone");
    }),
                 Refusal);
    EXPECT_THAT(storage->Rivals(), testing::ElementsAre(first));
}

/// Rows on a board, ties among them, by name: a rival's, a player's, and others of both.
struct BoardRows {
    std::vector<RankedRow> held;
    std::vector<PlayerKey> rivals;
};

// Puts the same eight holders on each of the given boards. Holders 1, 4 and 7 are players and the
// rest are rivals.
BoardRows FillBoards(Storage& storage, const std::vector<std::string>& boards) {
    BoardRows rows;
    int number = 0;
    for (const std::int64_t value : {50, 30, 30, 30, 10, 70, 30, 0}) {
        const std::string name = fmt::format("Holder {}", number);
        const PlayerKey player =
            number % 3 == 1 ? storage.AddPlayer(DateTime{}) : storage.AddRival(DateTime{}, name);
        if (number % 3 == 1) {
            // AddPlayer takes no name, so it is given here. The boards list names, and rows
            // without one could not be told apart from wrongly joined ones.
            storage.UpdateAccount(player, {.displayName = name});
        } else {
            rows.rivals.push_back(player);
        }
        for (const std::string& board : boards) {
            // Adding 1 for odd numbers gives 50, 31, 30, 31, 10, 71, 30 and 1. That leaves two
            // ties: a player and a rival at 31, and two rivals at 30.
            storage.SetStatistic(player, board, value + number % 2);
        }
        rows.held.push_back({player, name, value + number % 2});
        ++number;
    }
    return rows;
}

// Lists become text so that a failed comparison prints all the rows on both sides.
std::string Listed(const std::vector<RankedRow>& rows) {
    std::string text;
    for (const RankedRow& row : rows) {
        text += fmt::format("{} {} {}; ", row.player, row.displayName, row.value);
    }
    return text;
}

TEST_P(RivalBoards, ARaceBoardReadsAsAnyOtherBoardWithTheSameRows) {
    // A season's board is read through the boards' index; a race's, which it leaves out, is
    // ranked in memory.
    const std::string other = "Season 1 Exports";
    const std::string race = "Export Race 3";
    BoardRows rows;
    storage->Transact([&] { rows = FillBoards(*storage, {other, race}); });
    const auto check = [&](const std::string& when) {
        std::vector<RankedRow> asked = rows.held;
        // The largest key ranks behind every account with the same value and key 0 ahead of them,
        // so each value is asked about from both ends of a tie.
        for (const std::int64_t value : {80, 51, 30, 5, -1}) {
            asked.push_back({std::numeric_limits<PlayerKey>::max(), "", value});
            asked.push_back({0, "", value});
        }
        storage->Transact([&] {
            for (const RankedRow& row : asked) {
                // 11 is more than the eight rows held, so lists that come up short are compared
                // too.
                for (const int count : {1, 2, 4, 11}) {
                    EXPECT_EQ(Listed(storage->RankedAbove(race, row, count)),
                              Listed(storage->RankedAbove(other, row, count)))
                        << when << ": above " << row.player << " at " << row.value;
                    EXPECT_EQ(Listed(storage->RankedBelow(race, row, count)),
                              Listed(storage->RankedBelow(other, row, count)))
                        << when << ": below " << row.player << " at " << row.value;
                }
                EXPECT_EQ(storage->CountRankedAbove(race, row),
                          storage->CountRankedAbove(other, row));
            }
            EXPECT_EQ(storage->RivalValues(race), storage->RivalValues(other)) << when;
        });
    };
    check("as written");
    // Moved on both, one of them then undone; and a race first written in a call that is undone.
    const auto move = [&](PlayerKey player, std::int64_t value) {
        storage->SetStatistic(player, other, value);
        storage->SetStatistic(player, race, value);
    };
    // The rows in held keep their old values. That does no harm, as check compares one board with
    // the other and not with held.
    storage->Transact([&] { move(rows.held[2].player, 60); });
    EXPECT_THROW(storage->Transact([&] {
        move(rows.held[3].player, 90);
        storage->SetStatistic(rows.held[0].player, "Export Race 4", 5);
        // The new race has its one row inside the call. After the refusal both the board and the
        // stored value must be gone.
        EXPECT_EQ(storage->RankedBelow("Export Race 4", {0, "", 100}, 3).size(), 1U);
        throw Refusal("Refused", "undone");
    }),
                 Refusal);
    check("after moves and an undone call");
    storage->Transact([&] {
        EXPECT_TRUE(storage->RankedBelow("Export Race 4", {0, "", 100}, 3).empty());
        EXPECT_FALSE(storage->Statistic(rows.held[0].player, "Export Race 4"));
        // A race whose board all races' reading found empty, first written now.
        storage->SetStatistic(rows.held[4].player, "Export Race 5", 7);
        EXPECT_EQ(Listed(storage->RankedBelow("Export Race 5", {0, "", 100}, 3)),
                  Listed({{rows.held[4].player, rows.held[4].displayName, 7}}));
        // And one first read empty, then written.
        EXPECT_TRUE(storage->RankedBelow("Export Race 6", {0, "", 100}, 3).empty());
        storage->SetStatistic(rows.held[5].player, "Export Race 6", 8);
    });
    // Both forgotten by an undone call that changed them, and read again as they were stored.
    EXPECT_THROW(storage->Transact([&] {
        // The undone writes give another holder a 1 on each board. Only the 7 and the 8 written
        // earlier may be found afterwards.
        for (const char* later : {"Export Race 5", "Export Race 6"}) {
            storage->SetStatistic(rows.held[1].player, later, 1);
        }
        throw Refusal("Refused", "undone");
    }),
                 Refusal);
    storage->Transact([&] {
        EXPECT_EQ(Listed(storage->RankedBelow("Export Race 5", {0, "", 100}, 3)),
                  Listed({{rows.held[4].player, rows.held[4].displayName, 7}}));
        EXPECT_EQ(Listed(storage->RankedBelow("Export Race 6", {0, "", 100}, 3)),
                  Listed({{rows.held[5].player, rows.held[5].displayName, 8}}));
    });
    // Only the embedded storage is reopened, from the same folder that the test still holds.
    if (GetParam() == "Embedded") {
        // Read again from the table alone.
        storage.reset();
        storage = std::make_unique<Storage>(folder.path, false);
        check("read from the stored rows");
    }
}

TEST_P(RivalBoards, RivalsPointsReadAsWrittenThroughUndoneCallsAndAReopening) {
    // On the embedded database a race's rival points are held in memory until the storage
    // closes; every read must see the points of the last write that went through.
    const ExportPlan plan = ExportPlan::Of(*Content::Shared(engine::ContentDirectory()));
    const Race race = RaceNumbered(plan, 2);
    constexpr int rivalCount = 70;
    constexpr std::int64_t own = 300;
    PlayerKey player = 0;
    std::vector<PlayerKey> rivals;
    storage->Transact([&] {
        player = storage->AddPlayer(race.start);
        for (int number = 0; number < rivalCount; ++number) {
            rivals.push_back(storage->AddRival(race.start, fmt::format("Rival {}", number)));
        }
        storage->SetStatistic(player, race.Statistic(), own);
    });
    // What each rival holds now, as the last write that went through left it.
    std::map<PlayerKey, std::int64_t> expected;
    // Records the expected points together with the write. An undone write changes the map as
    // well, so the callers below save a copy first and put it back.
    const auto write = [&](DateTime time) {
        WriteRivalRacePoints(*storage, plan, race, rivals, time);
        for (const PlayerKey rival : rivals) {
            expected[rival] = RivalPoints(plan.RivalPace, race, rival, time);
        }
    };
    const auto check = [&](const std::string& when) {
        storage->Transact([&] {
            int ahead = 0;
            for (const auto& [rival, points] : expected) {
                ahead += points > own ? 1 : 0;
                EXPECT_EQ(storage->Statistic(rival, race.Statistic()), points) << when;
                // Checks both ways of reading, one statistic alone and all of an account's, since
                // each must take in points not yet in the table.
                EXPECT_EQ(storage->Statistics(rival).at(race.Statistic()), points) << when;
            }
            const Standing standing = StandingOf(*storage, player, race.Statistic(), plan.Ranks);
            EXPECT_EQ(standing.players, static_cast<int>(expected.size()) + 1) << when;
            // The player's account is older than the rivals', so a rival level at 300 is not
            // ahead.
            EXPECT_EQ(standing.position, ahead + 1) << when;
        });
    };
    const DateTime early = race.start.AddHours(20);
    const DateTime late = race.start.AddHours(90);
    storage->Transact([&] { write(early); });
    check("as written");

    // The points at 20 hours, to which the board must return after the refused write of those at
    // 90 hours.
    const std::map<PlayerKey, std::int64_t> before = expected;
    EXPECT_THROW(storage->Transact([&] {
        write(late);
        throw Refusal("Refused", "undone");
    }),
                 Refusal);
    expected = before;
    check("after an undone call");

    // An attempt undone after one that went through, in a call that goes through; then one rival
    // set by hand and another taken away.
    storage->Transact([&] {
        storage->Attempt([&] { write(race.start.AddHours(50)); });
        // The points at 50 hours. Undoing the second attempt must lead back to these, written
        // earlier in the same call, and not to those from before the call.
        const std::map<PlayerKey, std::int64_t> kept = expected;
        EXPECT_THROW(storage->Attempt([&] {
            write(late);
            throw Refusal("Refused", "undone");
        }),
                     Refusal);
        expected = kept;
        // 301 against the player's 300 puts this rival just ahead, whatever the plan gave it.
        storage->SetStatistic(rivals[3], race.Statistic(), own + 1);
        expected[rivals[3]] = own + 1;
        storage->DeleteRival(rivals[5]);
        // 69 rivals are left, so the board must now count 70 with the player.
        expected.erase(rivals[5]);
    });
    check("after an undone attempt");

    if (GetParam() == "Embedded") {
        storage.reset();
        storage = std::make_unique<Storage>(folder.path, false);
        check("read again from the table");
    }
}

TEST(StoredBoards, RivalsPointsHeldPastTheirBoundAreWrittenBeforeTheNextCall) {
    const TemporaryFolder folder;
    const ExportPlan plan = ExportPlan::Of(*Content::Shared(engine::ContentDirectory()));
    constexpr int rivalCount = 64;
    // The smallest number of races whose rows exceed the bound. Were the bound 1000, 1000 / 64
    // would give 15, and the 16 races would make 1024 rows.
    constexpr int races = static_cast<int>(Storage::mostUnwrittenRows / rivalCount) + 1;
    Storage storage(folder.path, false);
    std::vector<PlayerKey> rivals;
    storage.Transact([&] {
        for (int number = 0; number < rivalCount; ++number) {
            rivals.push_back(storage.AddRival(DateTime{}, fmt::format("Rival {}", number)));
        }
    });
    // Counts the rows through a second, read-only connection to the file. Asking the storage
    // itself would include the points it still holds in memory.
    const auto stored = [&] {
        SQLite::Database file((folder.path / Database::fileName).string(), SQLite::OPEN_READONLY);
        return file.execAndGet("SELECT count(*) FROM statistics").getInt();
    };
    for (int number = 1; number <= races; ++number) {
        // Each race is written in a call of its own, so the points pile up over several calls and
        // pass the bound only with the last.
        const Race race = RaceNumbered(plan, number);
        storage.Transact([&] { WriteRivalRacePoints(storage, plan, race, rivals, race.end); });
    }
    // Even the call that passed the bound has written nothing to the table: that is left to the
    // next one.
    EXPECT_EQ(stored(), 0);
    storage.Transact([&] {
        // With value 0 and the largest key this row ranks behind every rival, even one with 0
        // points, so all 64 are counted.
        EXPECT_EQ(storage.CountRankedAbove(RaceNumbered(plan, 1).Statistic(),
                                           {std::numeric_limits<PlayerKey>::max(), "", 0}),
                  rivalCount);
    });
    // The reading call above changed nothing itself, yet it put the rows of all the races into the
    // file.
    EXPECT_EQ(stored(), races * rivalCount);
}

TEST(StoredBoards, MadeBeforeTheRacesLeftTheIndexKeepTheirRowsAndReadAsBefore) {
    const TemporaryFolder folder;
    {
        // The block ends this connection before the storage opens the same file.
        SQLite::Database old((folder.path / Database::fileName).string(),
                             SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Just the first four migrations, so the file has the layout that its user_version of 4
        // states below.
        for (std::size_t version = 0; version < 4; ++version) {
            old.exec(schemaMigrations[version]);
        }
        old.exec("PRAGMA application_id = 1448234311; PRAGMA user_version = 4;"
                 "INSERT INTO players (id, created, display_name) VALUES (1, 0, 'One'), "
                 "(2, 0, 'Two'), (3, 0, 'Three');"
                 "INSERT INTO statistics VALUES (1, 'Export Race 2', 40), (2, 'Export Race 2', 60),"
                 "(3, 'Export Race 2', 40), (1, 'Networth', 9), (2, 'Networth', 3),"
                 "(3, 'Export Race 10', 1)");
    }
    Storage storage(folder.path, false);
    storage.Transact([&] {
        // One and Three are tied at 40, and the lower id comes first.
        EXPECT_EQ(Listed(storage.RankedBelow("Export Race 2", {0, "", 100}, 5)),
                  "2 Two 60; 1 One 40; 3 Three 40; ");
        // Rows above come nearest first, so the tied older account is listed before the 60.
        EXPECT_EQ(Listed(storage.RankedAbove("Export Race 2", {3, "", 40}, 5)),
                  "1 One 40; 2 Two 60; ");
        EXPECT_EQ(Listed(storage.RankedBelow("Networth", {0, "", 100}, 5)), "1 One 9; 2 Two 3; ");
        // Race 10 is a board of its own, with only the one row of 1, and must not be mixed with
        // other races whose names begin alike.
        EXPECT_EQ(storage.CountRankedAbove("Export Race 10", {4, "", 0}), 1);
        EXPECT_EQ(storage.Statistics(3), (std::map<std::string, std::int64_t>{
                                             {"Export Race 10", 1}, {"Export Race 2", 40}}));
    });
}

// The parameter itself ends each test's name, so a failure shows which database it happened on.
INSTANTIATE_TEST_SUITE_P(Databases, RivalBoards, testing::Values("Embedded", "Postgres"),
                         [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(Databases, ExportEventFunctions, testing::Values("Embedded", "Postgres"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace server
