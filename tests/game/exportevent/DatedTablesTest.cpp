#include "engine/Clock.h"
#include "engine/World.h"
#include "game/exportevent/ExportRecords.h"

#include <gtest/gtest.h>

namespace game::ExportEventRecords {
namespace {

/// What the general reading of records makes of the text: the table as written, or the error.
template <class Table> std::string ReadGenerally(const std::string& text) {
    try {
        const auto table = engine::FromJsonText<std::shared_ptr<Table>>(text);
        return table ? engine::ToJsonText(*table) : "none";
    } catch (const engine::JsonError& error) {
        return std::string("error: ") + error.what();
    }
}

template <class Table>
std::string ReadAsTheTable(std::shared_ptr<void> (*read)(const std::string&),
                           const std::string& text) {
    try {
        const auto table = std::static_pointer_cast<Table>(read(text));
        return table ? engine::ToJsonText(*table) : "none";
    } catch (const engine::JsonError& error) {
        return std::string("error: ") + error.what();
    }
}

std::string Season(const std::string& name, const std::string& start, const std::string& ranks) {
    return R"({"Season":")" + name + R"(","SeasonStart":")" + start +
           R"(T00:00:00Z","SeasonEnd":"2027-01-01T00:00:00Z","Ranks":)" + ranks + "}";
}

TEST(DatedTables, ReadAsTheRecordsReadAndReadChangedRanksAgain) {
    engine::ManualClock clock;
    engine::World world{clock, 1};
    const std::string gold =
        R"([{"Title":"1st","Subtitle":"TierChampion","HighestPosition":1,"LowestPosition":1,)"
        R"("Rewards":[{"ItemName":"diamonds","Quantity":1500,"Rarity":""}],"RewardValue":2280},)"
        R"({"Title":"Top 10%","IsPercentile":true,"Percentile":10,"Rewards":[]}])";
    const std::string silver =
        R"([{"Title":"2nd","Rewards":[{"ItemName":"diamonds","Quantity":900,"Rarity":"R"}]}])";
    const auto seasons = [](std::initializer_list<std::string> each) {
        std::string text = R"({"Seasons":[)";
        for (const std::string& season : each) {
            text += (text.back() == '[' ? "" : ",") + season;
        }
        return text + "]}";
    };
    const std::string texts[] = {
        seasons({Season("S1", "2026-01-01", gold), Season("S2", "2026-02-01", gold)}),
        // A month on: the dates move, the ranks stay.
        seasons({Season("S2", "2026-02-01", gold), Season("S3", "2026-03-01", gold)}),
        // The ranks change in one season, and again back.
        seasons({Season("S2", "2026-02-01", gold), Season("S3", "2026-03-01", silver)}),
        seasons({Season("S2", "2026-02-01", silver), Season("S3", "2026-03-01", silver)}),
        seasons({Season("S2", "2026-02-01", gold), Season("S3", "2026-03-01", gold)}),
        // The same ranks written otherwise, and ranks that are null, absent or given twice.
        seasons({Season("S3", "2026-03-01", " [ {\"Title\" : \"1st\"} ] "),
                 Season("S3", "2026-03-01", "[{\"Title\":\"1st\"}]")}),
        seasons({Season("S4", "2026-04-01", "null"),
                 R"({"Season":"S5","Ranks":[{"Title":"x"}],"Ranks":[{"Title":"y"}]})",
                 R"({"Season":"S6"})", "null", "7"}),
        R"({"Seasons":null})",
        R"({"Other":{"Ranks":[1]}})",
        "null",
        // Ranks that do not read, and texts that do not.
        seasons({Season("S1", "2026-01-01", gold), Season("S2", "2026-02-01", R"([{"Title":5}])")}),
        seasons({Season("S1", "2026-01-01", R"({"Title":"1st"})")}),
        seasons({Season("S1", "2026-01-01", gold + "]")}),
        R"({"Seasons":[{"Ranks":[]}])",
        "",
        std::string(100, '[') + std::string(100, ']'),
        // A season that does not read before ranks that do not either: the first fault counts.
        seasons({Season("S1", "2026-01-01", "[5]"), R"({"Season":5})"}),
    };
    // Twice through, so that every text is also read after the others.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& text : texts) {
            EXPECT_EQ(ReadAsTheTable<SeasonalExportsData>(ReadSeasonalExports, text),
                      ReadGenerally<SeasonalExportsData>(text))
                << text;
        }
    }
    // The races' table holds one list of ranks, after its races.
    const auto races = [](const std::string& start, const std::string& ranks) {
        return R"({"ExportEvents":[{"EventNumber":3,"EventStart":")" + start +
               R"(","EventEnd":"x","TrainValues":{"Ranks":1}}],"Ranks":)" + ranks + "}";
    };
    const std::string raceTexts[] = {
        races("1/5/2026", gold),
        races("2/5/2026", gold),
        races("2/5/2026", silver),
        races("3/5/2026", gold),
        races("3/5/2026", "null"),
        R"({"Ranks":[{"Title":"z"}],"Ranks":)" + gold + "}",
        R"({"ExportEvents":5,"Ranks":[5]})",
        races("4/5/2026", "{}"),
        "[" + gold + "]",
        R"({"Ranks":)" + gold,
    };
    for (int round = 0; round < 2; ++round) {
        for (const std::string& text : raceTexts) {
            EXPECT_EQ(ReadAsTheTable<TrainEvents>(ReadTrainEvents, text),
                      ReadGenerally<TrainEvents>(text))
                << text;
        }
    }
}

} // namespace
} // namespace game::ExportEventRecords
