#include "game/event/core/EventFormulas.h"
#include "game/core/Formatting.h"
#include "game/production/LineFormulas.h"
#include "game/production/WorkerFormulas.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

using namespace EventFormulas;

// The event's cycle, taps, prices, trades and workers are the main game's own functions, tested
// beside them; these are the rules in which the event differs, each against the main game's
// answer for the same case.

TEST(EventFormulas, OutputSquaresTheGlobalPowerAndRoundsAfterTheHighSpeedFactor) {
    const struct {
        Output event;
        double expected;
        double mainGame;
    } cases[] = {
        // Global 3 and building 2 give 18, where the main game gives 6.
        {{.units = 1, .baseProduction = 1, .tierEffect = 1, .buildingPower = 2, .globalPower = 3},
         18,
         6},
        {{.units = 10, .baseProduction = 3, .tierEffect = 4}, 120, 120},
        {{.units = 10, .baseProduction = 3, .tierEffect = 4, .doubled = true}, 240, 240},
        // A cycle clamped at 0.05 s carries the lost cycles, rounded to whole units.
        {{.units = 3, .baseProduction = 1, .highSpeedFactor = 2.5f}, 8, 7.5},
        // Wide products saturate instead of overflowing.
        {{.units = 1e300,
          .baseProduction = 1000,
          .tierEffect = 1024,
          .buildingPower = 100'000,
          .globalPower = 100'000},
         std::numeric_limits<double>::max(),
         std::numeric_limits<double>::infinity()},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(OutputOf(each.event), each.expected);
        const double main = LineFormulas::OutputOf({.units = each.event.units,
                                                    .baseProduction = each.event.baseProduction,
                                                    .tierEffect = each.event.tierEffect,
                                                    .building = each.event.buildingPower,
                                                    .global = each.event.globalPower,
                                                    .doubled = each.event.doubled}) *
                            each.event.highSpeedFactor;
        EXPECT_EQ(main, each.mainGame);
    }
}

TEST(EventFormulas, CashGrowsWithTheLinesPosition) {
    const struct {
        Cash event;
        double expected;
        int mainGame;
    } cases[] = {
        // Line 3, 5 a trade, two trades waiting: 30 in the event, 13 in the main game.
        {{.cashPerTrade = 5, .pendingTrades = 2, .lineId = 3}, 30, 13},
        {{.cashPerTrade = 5, .pendingTrades = 2, .lineId = 3, .buildingBonus = 50}, 45, 13},
        {{.cashPerTrade = 5,
          .pendingTrades = 2,
          .lineId = 3,
          .buildingBonus = 50,
          .globalBonus = 100},
         90,
         13},
        {{.cashPerTrade = 20, .pendingTrades = 0, .lineId = 5}, 0, 0},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(CashOf(each.event), each.expected);
        EXPECT_EQ(LineFormulas::CashOf({.cashPerTrade = each.event.cashPerTrade,
                                        .trades = each.event.pendingTrades,
                                        .lineId = each.event.lineId}),
                  each.mainGame);
    }
}

TEST(EventFormulas, CatchUpKeepsTheExactRemainder) {
    const struct {
        double progress, away, cycle;
        int cycles;
        double left;
    } cases[] = {
        {4, 25, 10, 2, 9},
        // A remainder equal to one cycle stays as progress.
        {4, 16, 10, 1, 10},
        {0, 10, 10, 0, 10},
        {0, 14400, 1, 14399, 1},
        {0, 1e12, 0.05, std::numeric_limits<int>::max(), 0},
        {3, 100, 0, 0, 103},
    };
    for (const auto& each : cases) {
        const CatchUp result = CatchUpOf(each.progress, each.away, each.cycle);
        EXPECT_EQ(result.cycles, each.cycles) << each.progress << " " << each.away;
        if (each.cycles < std::numeric_limits<int>::max()) {
            EXPECT_NEAR(result.progress, each.left, 1e-6) << each.progress << " " << each.away;
        }
    }
    EXPECT_EQ(CatchUpCap(false), 14400);
    EXPECT_EQ(CatchUpCap(true), 28800);
}

TEST(EventFormulas, CountdownWritesTheHoursFromADayOn) {
    const struct {
        float seconds;
        bool withSeconds;
        const char* event;
        const char* mainGame;
    } cases[] = {
        {86400, false, "1 Days 0 Hours", "1 Days"},
        {93784, false, "1 Days 2 Hours", "1 Days 2 Hours"},
        {7265.5f, true, "2h1m5s", "2h1m5s"},
        {3600, true, "60m 0s", "60m 0s"},
        {120, false, "2m", "2m"},
        {75, false, "1m15s", "1m15s"},
        {42.9f, false, "42s", "42s"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(TimeLeftText(each.seconds, each.withSeconds), each.event) << each.seconds;
        EXPECT_EQ(FormatTimeLeftText(each.seconds, each.withSeconds), each.mainGame)
            << each.seconds;
    }
}

TEST(EventFormulas, TheSharedRulesOnTheEventsNumbers) {
    // Building A's third line: 3 workers and 900 candy a unit, 10 kettles' worth of sacks.
    const LineFormulas::Goods price{3, {900, 0, 0}, 10};
    EXPECT_EQ(LineFormulas::AffordableUnits(price, {100, {4500, 0, 0}, 25}), 2);
    EXPECT_EQ(ConvertPercentage(150, "1%"), 2);
    EXPECT_EQ(ConvertPercentage(0.9, "Max"), 0);
    // Two trades of Chocolates at 3 workers each, doubled by a building card.
    EXPECT_EQ(WorkerFormulas::BuildingRate({.trades = 2, .perTrade = 3, .building = 2}), 12);
    const LineFormulas::Cycle cycle = LineFormulas::CycleOf({.baseSpeed = 2, .tierEffect = 64});
    EXPECT_FLOAT_EQ(cycle.seconds, 0.05f);
    EXPECT_FLOAT_EQ(cycle.highSpeedFactor, 1.6f);
}

} // namespace
} // namespace game
