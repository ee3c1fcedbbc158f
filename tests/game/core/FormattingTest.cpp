/*
 * Checks how amounts, countdowns, shares and ranks are turned into text and how amounts are read
 * back. Two tests also guard the keys by which a text is reused: as long as the key of a value
 * stays the same, its text must too. Many cases sit right at the point where a text changes its
 * form.
 */
#include "game/core/Formatting.h"

#include "game/core/MoneyFormat.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

namespace game {
namespace {

template <class Input> using Cases = std::initializer_list<std::pair<Input, const char*>>;

TEST(Formatting, StandardAmounts) {
    // Amounts below 100,000 are written out and rounded, and a negative one stays written out at
    // any size shown here. A whole number of units drops its decimals. Just under a million
    // rounding still gives 1000.00 K, and 999,999 moves on to M. Doubled letters run from AA at
    // 1e15 to ZZ at 1e90, and tripled ones follow.
    for (const auto& [amount, text] : Cases<double>{{0, "0"},
                                                    {12345.6, "12,346"},
                                                    {99999.4, "99,999"},
                                                    {-250000, "-250,000"},
                                                    {100000, "100 K"},
                                                    {999998, "1000.00 K"},
                                                    {999999, "1.00 M"},
                                                    {2004000, "2 M"},
                                                    {2.5e9, "2.50 B"},
                                                    {1e15, "1 AA"},
                                                    {1.5e90, "1.50 ZZ"},
                                                    {1.5e93, "1.50 AAA"}}) {
        EXPECT_EQ(MoneyFormat::FormatNumber(amount), text);
    }
}

TEST(Formatting, AnAmountsTextStandsWhileItsKeyDoes) {
    // Walks in small steps across the places where texts change: a whole amount's half, 100 K,
    // the next scale, a fraction of a hundredth, a half of a hundredth, the last scale name.
    for (const double around : {99.5, 99'999.5, 100'000.0, 999'999.0, 1.0e6, 1.01e6, 1.015e6,
                                2.995e9, 4.0e30, 1.5e93, 2.5e250}) {
        // Relative to the amount, so 6001 samples cover about six millionths of it to either side
        // at every size.
        const double step = around * 2e-9;
        std::optional<MoneyFormat::TextKey> previousKey;
        std::string previousText;
        int keyed = 0;
        for (int at = -3000; at <= 3000; ++at) {
            const double amount = around + at * step;
            const auto key = MoneyFormat::TextKeyOf(amount);
            const std::string text = MoneyFormat::FormatNumber(amount);
            // Two amounts without a key are not compared: no key means that the text must be made
            // anew.
            if (key && key == previousKey) {
                EXPECT_EQ(text, previousText) << amount;
            }
            keyed += key ? 1 : 0;
            previousKey = key;
            previousText = text;
        }
        // Guards against passing by giving hardly any keys: over 5000 of the 6001 samples must
        // have one.
        EXPECT_GT(keyed, 5000) << around;
    }
    // No key for zero, negative or non-finite amounts, nor for 1.015e6, which lies exactly between
    // 1.01 M and 1.02 M.
    for (const double none : {0.0, -5.0, -2e9, double{INFINITY}, double{NAN}, 1.015e6}) {
        EXPECT_EQ(MoneyFormat::TextKeyOf(none), std::nullopt) << none;
    }
}

TEST(Formatting, ShortAmounts) {
    for (const auto& [amount, text] : Cases<double>{
             {0, ""}, {0.5, ".5"}, {20, "20"}, {1500, "1.5K"}, {2e6, "2M"}, {1e15, "1AA"}}) {
        EXPECT_EQ(FormatShortNumber(amount), text);
    }
}

TEST(Formatting, AmountsStopAtTheLastScaleName) {
    // ZZZZ stands for 1e246 and no name follows, so the number in front grows to about 25000.
    // Either first digits are accepted because the division is not exact. The short form already
    // stops at AA.
    EXPECT_THAT(MoneyFormat::FormatNumber(2.5e250), testing::MatchesRegex("2[45][0-9.]+ ZZZZ"));
    EXPECT_EQ(FormatShortNumber(1e19), "10000AA");
    for (const auto format : {MoneyFormat::FormatNumber, FormatShortNumber}) {
        EXPECT_EQ(format(INFINITY), "Infinity");
        EXPECT_EQ(format(NAN), "NaN");
    }
}

TEST(Formatting, AmountTextsAreReadBack) {
    for (const auto parse : {MoneyFormat::ParseNumber, ParseScaleText}) {
        EXPECT_EQ(parse("42"), 42);
        EXPECT_EQ(parse("1.50 M"), 1.5e6);
        EXPECT_EQ(parse("7 apples"), 7);
        // XX stands for 1e84. The ratio is compared because a power this large is not exact in a
        // double.
        EXPECT_NEAR(parse("7 XX") / 7e84, 1, 1e-12);
        EXPECT_THROW(parse("many"), std::invalid_argument);
    }
    // The number is read as a float and then widened, so 0.1 carries the float's error into the
    // product.
    EXPECT_DOUBLE_EQ(ParseScaleText("0.1 K"), double{0.1F} * 1000);
    // Gives the power of ten: CCCC is the 59th scale, and 59 * 3 is 177. This function knows no
    // name after it.
    EXPECT_EQ(MoneyFormat::ScalesReverse("CCCC"), 177);
    EXPECT_EQ(MoneyFormat::ScalesReverse("DDDD"), std::nullopt);
}

TEST(Formatting, ScaleNamesAreReadBackAndOthersAreNot) {
    for (int index = 0; index <= MoneyFormat::lastScale; ++index) {
        EXPECT_EQ(MoneyFormat::ScaleIndex(MoneyFormat::ScaleName(index)), index);
    }
    // A name is one capital letter repeated, apart from the short ones such as K and M. The last
    // two are the characters next to A and Z, which a careless range check would let in.
    for (const char* name : {"k", "A", "AB", "ZZZZZZ", "AAAAAA", "aa", "AA ", " M", "@@", "[["}) {
        EXPECT_EQ(MoneyFormat::ScaleIndex(name), std::nullopt) << name;
    }
}

TEST(Formatting, AmountTextsReadAgainReadTheSame) {
    const Cases<double> cases{{42, "42"},
                              {1.5e6, "1.50 M"},
                              {3e15, "3 AA"},
                              {7, "7 apples"},
                              {2.5 * std::pow(1000.0, 82), "2.5 ZZZZ"},
                              {100, "0.1 K"}};
    // The second round reads the same texts again and must give the same, also for the text that
    // cannot be read.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [amount, text] : cases) {
            EXPECT_DOUBLE_EQ(MoneyFormat::ParseNumber(text), amount) << text << " " << round;
        }
        EXPECT_THROW(MoneyFormat::ParseNumber("many"), std::invalid_argument);
    }
}

TEST(Formatting, Countdowns) {
    // Exactly an hour still reads as 60 minutes, and half a second more switches to hours.
    // Fractions of a second are cut off, not rounded. Without seconds, 2h2m5s loses them, yet
    // 1h2m10s keeps them.
    const struct {
        float seconds;
        const char* with;
        const char* without;
    } cases[]{{90000, "1 Days 1 Hours", "1 Days 1 Hours"},
              {86400, "1 Days", "1 Days"},
              {7325.4F, "2h2m5s", "2h2m"},
              {3730, "1h2m10s", "1h2m10s"},
              {3600.5F, "1h0m0s", "1h0m0s"},
              {3600, "60m 0s", "60m"},
              {120, "2m 0s", "2m"},
              {75.9F, "1m15s", "1m15s"},
              {59.9F, "59s", "59s"}};
    for (const auto& each : cases) {
        EXPECT_EQ(FormatTimeLeftText(each.seconds, true), each.with);
        EXPECT_EQ(FormatTimeLeftText(each.seconds, false), each.without);
    }
    // Countdowns skip their text while its key stands: a text never changes without its key.
    for (const bool withSeconds : {true, false}) {
        std::string previousText;
        std::optional<TimeLeftKey> previousKey;
        // An eighth is exact in a float, so the walk meets 3600 itself without drifting.
        for (float seconds = 3590; seconds < 3610; seconds += 0.125F) {
            const TimeLeftKey key = TimeLeftKeyOf(seconds, withSeconds);
            const std::string text = FormatTimeLeftText(seconds, withSeconds);
            if (previousKey == key) {
                EXPECT_EQ(text, previousText) << seconds;
            }
            previousKey = key;
            previousText = text;
        }
    }
    // Both have the same whole seconds but different texts, so whole seconds alone would not do as
    // a key.
    EXPECT_NE(TimeLeftKeyOf(3600, true), TimeLeftKeyOf(3600.5F, true));
}

TEST(Formatting, BuyAmountModes) {
    // Shares are rounded up, from the unrounded amount: 10% of 150.9 is 15.09 and gives 16. Max
    // rounds down to 150, and a mode that is not known gives 0.
    for (const auto& [units, mode] :
         Cases<double>{{1, "x1"}, {2, "1%"}, {16, "10%"}, {76, "50%"}, {150, "Max"}, {0, "x2"}}) {
        EXPECT_EQ(ConvertPercentage(150.9, mode), units) << mode;
    }
    EXPECT_EQ(ConvertPercentage(0, "x1"), 0);
}

TEST(Formatting, Ranks) {
    // Numbers ending in 11 or 12 take "th" despite their last digit, also beyond a hundred.
    for (const auto& [rank, text] : Cases<int>{
             {0, "0th"}, {1, "1st"}, {3, "3rd"}, {11, "11th"}, {112, "112th"}, {122, "122nd"}}) {
        EXPECT_EQ(FormatPlayersRankText(rank), text);
    }
}

} // namespace
} // namespace game
