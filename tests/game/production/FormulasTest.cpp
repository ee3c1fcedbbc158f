/*
 * Checks the arithmetic of production, of the workers and of the buy controls without a running
 * game: tables of inputs go through one function at a time, and each result is compared with a
 * number that can be worked out by hand. The expected numbers pin down rounding, lower and upper
 * limits, and values too large for an int, so a change in the order of operations or in a number
 * type tends to show here. No test depends on another.
 */
#include "game/production/BuyPercentageButton.h"
#include "game/production/LineFormulas.h"
#include "game/production/NotEnoughCashPopup.h"
#include "game/production/WorkerFormulas.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

using namespace LineFormulas;

constexpr int largest = std::numeric_limits<int>::max();

TEST(LineFormulas, CycleTime) {
    const struct {
        SpeedFactors factors;
        float seconds;
        float highSpeed;
    } cases[] = {
        {{.baseSpeed = 10}, 10, 1},
        {{.baseSpeed = 10, .tierEffect = 2, .building = 5, .global = 2}, 0.5f, 1},
        {{.baseSpeed = 10, .tierEffect = 2, .building = 100, .global = 2}, 0.05f, 2},
        {{.baseSpeed = 30, .research = 1.5f, .manager = 4}, 5, 1},
        {{.baseSpeed = 5, .building = 100'000, .global = 100'000}, 0.05f, 1e8f},
    };
    // The factors divide the base time: 10 / (2 * 5 * 2) is 0.5 s. With a building factor of 100
    // it would be 0.025 s, but a cycle stops at 0.05 s and the speed cut off comes back as 0.05 /
    // 0.025 = 2. The last row's divisor, 1e10, does not fit an int.
    for (const auto& each : cases) {
        const Cycle cycle = CycleOf(each.factors);
        EXPECT_FLOAT_EQ(cycle.seconds, each.seconds);
        EXPECT_FLOAT_EQ(cycle.highSpeedFactor, each.highSpeed);
    }
}

TEST(LineFormulas, Output) {
    const std::pair<OutputFactors, double> cases[] = {
        {{.units = 10, .baseProduction = 2, .tierEffect = 3, .building = 2}, 120},
        {{.units = 10, .baseProduction = 2, .tierEffect = 3, .building = 2, .doubled = true}, 240},
        {{.units = 4, .research = 1.5f, .investment = 3, .manager = 5}, 90},
        {{.units = 1, .building = 100'000, .global = 100'000}, 1e10},
    };
    // A factor left out counts as 1: 4 * 1.5 * 3 * 5 is 90 with no base production given.
    for (const auto& [factors, output] : cases) {
        EXPECT_EQ(OutputOf(factors), output);
    }
}

TEST(LineFormulas, CriticalHits) {
    EXPECT_EQ(CritChance(1, 0, 0), 0);
    // The part of the first factor above 1 counts in percent: 12.5 + 6 + 2 is 20.5, expected as
    // 21.
    EXPECT_EQ(CritChance(1.125f, 6, 2), 21);
    EXPECT_EQ(CritMultiplier(2, 3, 4, 5), 120);
    // The product, 2e10, is beyond int and has to stop at the largest int instead of wrapping.
    EXPECT_EQ(CritMultiplier(2, 100'000, 100'000, 1), largest);
}

TEST(LineFormulas, ATapShortensLongCyclesLess) {
    const std::pair<float, float> cases[] = {{1, 0.25f}, {2, 0.5f}, {6, 1}, {20, 2}, {50, 2}};
    for (const auto& [cycle, progress] : cases) {
        EXPECT_FLOAT_EQ(TapProgress(cycle), progress) << cycle;
    }
}

TEST(LineFormulas, TheScarcestInputLimitsAPurchase) {
    const struct {
        Goods price;
        Goods held;
        double units;
    } cases[] = {
        {{1, {90, 0, 0}, 9}, {100, {450, 0, 0}, 20}, 2},
        {{1, {90, 0, 0}, 9}, {100, {269, 0, 0}, 900}, 2},
        {{30, {9, 0, 0}, 0}, {100, {450, 0, 0}, 0}, 3},
        {{1, {100, 10, 0}, 0}, {100, {150, 900, 0}, 0}, 1},
        {{1, {0, 0, 0}, 5}, {100, {150, 900, 0}, 50}, 0},
        {{1, {9, 0, 0}, 0}, {100, {-20, 0, 0}, 0}, 0},
    };
    // Each good allows held / price units, rounded down, and the smallest count wins: 269 / 90
    // gives 2. A price without any resource buys nothing, though its other goods would allow 10,
    // and a negative stock gives 0.
    for (const auto& each : cases) {
        EXPECT_EQ(AffordableUnits(each.price, each.held), each.units);
    }
}

TEST(LineFormulas, TradesCountPowersOfTen) {
    const std::pair<double, int> cases[] = {
        {0, 0},    {9, 0},         {10, 1},    {999.9, 2},
        {1000, 3}, {1e15 - 1, 14}, {1e22, 22}, {std::numeric_limits<double>::infinity(), 308}};
    // The logarithm of 1e15 - 1 is so near 15 that a double can round it up, yet 14 is due.
    // Infinity stops at 308, the highest power of ten a double holds.
    for (const auto& [amount, powers] : cases) {
        EXPECT_EQ(PowersOfTen(amount), powers) << amount;
    }
}

TEST(LineFormulas, Cash) {
    const std::pair<CashFactors, int> cases[] = {{{10, 2, 4, 0, 0}, 28},
                                                 {{10, 2, 4, 0, 50}, 42},
                                                 {{10, 2, 4, 100, 50}, 84},
                                                 {{10, 0, 4, 50, 50}, 0},
                                                 {{largest, 9, 1, 0, 0}, largest}};
    // (10 + 4) * 2 is 28, and the percentages multiply in turn: 28 * 2 * 1.5 is 84, where adding
    // them up would give 70.
    for (const auto& [factors, cash] : cases) {
        EXPECT_EQ(CashOf(factors), cash);
    }
}

TEST(LineFormulas, TimeLeft) {
    const std::pair<float, const char*> cases[] = {
        {0.5f, "0s"},     {59.9f, "59s"},  {60, "1m0s"},     {90.5f, "1m30s"},
        {119.7f, "2m0s"}, {120, "2m"},     {210, "4m"},      {3600, "1h0m"},
        {5400, "1h30m"},  {7200, "2h 0m"}, {11'100, "3h 5m"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeLeftText(seconds), text);
    }
    // A row words its time again only when the key moves: the text never changes while it stands.
    for (const auto& [from, to] : {std::pair{0.f, 130.f}, {3590.f, 3610.f}, {7190.f, 7210.f}}) {
        std::string previousText = TimeLeftText(from);
        // Steps of 0.125 are exact in a float, so seconds - 0.125 is precisely the time of the
        // previous round.
        for (float seconds = from; seconds < to; seconds += 0.125f) {
            const std::string text = TimeLeftText(seconds);
            if (TimeLeftKey(seconds) == TimeLeftKey(seconds - 0.125f)) {
                EXPECT_EQ(text, previousText) << seconds;
            }
            previousText = text;
        }
    }
}

TEST(WorkerFormulas, Rates) {
    const std::pair<WorkerFormulas::BuildingFactors, double> cases[] = {
        {{.trades = 0, .perTrade = 25}, 0},
        {{.trades = 2, .perTrade = 25}, 50},
        {{.trades = 1, .perTrade = 5, .buildingResearch = 0.5f}, 2},
        {{3, 2, 5, 2, 1.5f, 2, 1.25f}, 225},
        {{.trades = 1, .building = 1 << 20, .global = 1 << 20}, 0x1p40},
    };
    // 1 * 5 * 0.5 is 2.5 and must come out as 2: a rate drops its fraction.
    for (const auto& [factors, rate] : cases) {
        EXPECT_EQ(WorkerFormulas::BuildingRate(factors), rate);
    }
    EXPECT_EQ(WorkerFormulas::DepotRate(7, 2, 3, 1.5f), 63);
}

TEST(BuyAmount, HigherLevelsOfferMoreModes) {
    const std::pair<int, const char*> cases[] = {
        {1, "Max x1 "}, {2, "10% 50% Max x1 "}, {4, "10% 50% Max x1 "}, {5, "1% 10% 50% Max x1 "}};
    for (const auto& [level, round] : cases) {
        std::string seen;
        std::string_view mode = "x1";
        // The size limit ends the walk if the modes never lead back to x1.
        do {
            mode = BuyPercentageButton::NextMode(mode, level);
            seen += std::string(mode) + " ";
        } while (mode != "x1" && seen.size() < 40);
        EXPECT_EQ(seen, round);
    }
    // A mode that the level does not offer is left as it is.
    EXPECT_EQ(BuyPercentageButton::NextMode("1%", 3), "1%");
}

TEST(MissingCash, EveryStarted2500CostsADiamond) {
    const std::pair<double, int> cases[] = {{0.5, 1}, {2500, 1}, {2500.01, 2}};
    for (const auto& [cash, diamonds] : cases) {
        EXPECT_EQ(NotEnoughCashPopup::GetExchangeRate(cash), diamonds);
    }
}

} // namespace
} // namespace game
