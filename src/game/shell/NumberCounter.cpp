/*
 * Counts a number up or down in a text. The public methods differ only in the writer they build,
 * which turns a value into text; Begin ends the running count and hands the writer to a routine
 * that calls it once per step. The last call is marked as final, which lets a writer format the
 * end value differently from those on the way.
 */
#include "game/shell/NumberCounter.h"

#include "engine/Numbers.h"
#include "game/core/MoneyFormat.h"
#include "platform/Localization.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using MoneyFormat::FormatNumber;

struct EffectText {
    std::string_view type;
    const char* prefix;
    const char* suffix;
};

constexpr EffectText effectTexts[] = {
    {"Speed", "<sprite=6>x", ""},
    {"Power", "<sprite=5>x", ""},
    {"Workers", "<sprite=8>x", ""},
    {"MagicChance", "<sprite=3>+", "%"},
    {"MagicPower", "<sprite=4>x", ""},
    {"Cash", "<sprite=1>+", "%"},
    {"FactoryStorage", "<sprite=9>+", ""},
    {"FactoryLine", "<sprite=2>+", ""},
    {"FactorySpeed", "<sprite=6>+", "%"},
    {"TrainSpeed", "<sprite=6>+", "%"},
    {"TrainLine", "<sprite=7>+", ""},
    {"TrainWorkers", "<sprite=8>x", ""},
    {"InvestmentCashPercent", "<sprite=1>+", "%"},
    {"InvestmentCashMulti", "<sprite=1>x", ""},
    {"InvestmentWorkers", "<sprite=8>+", "%"},
};

// Multipliers and percentages show grouped digits on the way and the short form at the end; a
// plain amount has the short form throughout.
std::string PlainCountText(double value, bool isFinal, bool isUpgrade, bool isPercent) {
    if (isFinal && isPercent) {
        return FormatNumber(value) + "%";
    }
    if (isUpgrade) {
        return "x" + (isFinal ? FormatNumber(value) : platform::GroupedNumber(value));
    }
    return isPercent ? platform::GroupedNumber(value) + "%" : FormatNumber(value);
}

} // namespace

void NumberCounter::StartCountingFX(ui::Text& text, bool isUpgrade, double previousValue,
                                    double newValue) {
    StartCountingFXPercent(text, isUpgrade, false, previousValue, newValue);
}

void NumberCounter::StartCountingFXPercent(ui::Text& text, bool isUpgrade, bool isPercent,
                                           double previousValue, double newValue) {
    // The count may outlive the text, so the writer holds a handle and tests it before each write.
    Begin(previousValue, newValue, [=, shown = engine::Handle(text)](double value, bool isFinal) {
        if (shown) {
            shown->SetText(PlainCountText(value, isFinal, isUpgrade, isPercent));
        }
    });
}

void NumberCounter::StartCountingFXReborn(ui::Text& text, bool isUpgrade, double previousValue,
                                          double newValue, std::string_view upgradeType) {
    const EffectText* effect = std::ranges::find(effectTexts, upgradeType, &EffectText::type);
    // An unknown type gives the end of the table, which must not be read. The count still runs
    // then, so Value and countComplete behave as usual.
    const bool writes = isUpgrade && effect != std::end(effectTexts);
    Begin(previousValue, newValue, [=, shown = engine::Handle(text)](double value, bool isFinal) {
        if (shown && writes) {
            const bool asAmount = effect->type == "Speed" && !isFinal;
            shown->SetText(effect->prefix +
                           (asAmount ? FormatNumber(value) : platform::GroupedNumber(value)) +
                           effect->suffix);
        }
    });
}

void NumberCounter::Begin(double from, double to, Writer write) {
    // Must come before the new start, or two routines would write to their texts in turn.
    StopCounting();
    target = to;
    countComplete = !IsActive();
    // An inactive component gets its end value at once instead of a routine.
    if (countComplete) {
        write(to, true);
    } else {
        count = StartRoutine(Count(from, to, std::move(write)));
    }
}

engine::Routine NumberCounter::Count(double from, double to, Writer write) {
    const double distance = std::abs(to - from);
    // Rounded up to whole numbers, so a count takes at most 30 steps with the default settings. A
    // distance of 1000 gives 33.3, so steps of 34 and 30 of them; a distance of 10 gives steps of
    // 1 and ends after 10.
    const double step = std::ceil(distance / (duration * static_cast<double>(countFPS)));
    // Counting the distance, not the value, ends also where a step is too small to move the value.
    for (double covered = 0; covered < distance;) {
        covered += step;
        // The last step usually overshoots, 1020 for a distance of 1000, so the target itself is
        // written there. Equal values skip the loop and go straight to the final write.
        write(covered < distance ? from + std::copysign(covered, to - from) : to, false);
        co_await engine::Seconds{1.0 / countFPS};
    }
    countComplete = true;
    write(to, true);
}

} // namespace game
