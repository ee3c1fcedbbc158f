/*
 * Calculates what investments cost, yield and say about themselves, with no state of its own:
 * everything comes in as a definition, a state or plain numbers. Evaluate and AdvanceTicks change
 * the given state in place, the first for ownership and the second for passing time. The other
 * functions only return a value or a text. Saving and redrawing are left to the caller.
 */
#include "game/progression/investments/InvestmentRules.h"

#include "engine/Numbers.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::InvestmentRules {
namespace {

constexpr int minute = 60;
constexpr int hour = 3600;
constexpr int highestPayingLevel = 10;

bool TargetsBuilding(const Data& data) {
    return std::ranges::count(buildings, data.Target) > 0;
}

// For purchases with real money the item alone decides; neither rank nor pass is looked at, and
// without the item the result is purchasable rather than unavailable.
void EvaluateRealMoney(State& state, const Data& data, bool hasItem) {
    if (hasItem) {
        state.State = owned;
        state.Purchased = true;
        return;
    }
    // A mine that has run out stays until it has been emptied.
    if (data.DisplayName == diamondMine && state.State == owned) {
        // Only the owned state is held. Investment::DiamondMinePostManager sets the mine to
        // unavailable once its time is up and nothing is left to collect, and the next evaluation
        // then gets past this point.
        return;
    }
    // Without the item, `Purchased` survives only as long as something still waits to be
    // collected.
    state.Purchased = state.Purchased && state.ToCollect > 0;
    state.State = purchasable;
}

} // namespace

// The order counts: InvestmentsHandler::BuildInvestments creates the investments and their states
// in it and reserves room for exactly this many. The array is static, so the span stays valid.
std::span<const std::string_view> Names() {
    static constexpr std::string_view names[] = {"Starter House",
                                                 "Smoke Shop",
                                                 "Campsite",
                                                 cardIndustry,
                                                 diamondMine,
                                                 "Trailer Park",
                                                 "Fertilizer Industry",
                                                 "Modest Apartment",
                                                 "Gas Station",
                                                 "Fishing Charter",
                                                 "Robotics Industry",
                                                 "Eco House",
                                                 "Restaurant",
                                                 "Beach House",
                                                 "Appliance Industry",
                                                 "Human Resources Office",
                                                 "Helicopter",
                                                 "Grand Villas",
                                                 "Mansion",
                                                 "Private Jet",
                                                 "Stadium",
                                                 "Skyscraper"};
    return names;
}

// The multiplier loses its fraction, so a definition with 2.5 starts at 2. Fields that are not
// named here keep their defaults.
State FreshState(const Data& data) {
    return {.Name = data.DisplayName,
            .Type = data.Type,
            .Category = data.Category,
            .CurrentMultiplier = std::trunc(data.Multiplier)};
}

void Evaluate(State& state, const Data& data, Standing standing) {
    if (data.PurchaseType == "RM") {
        EvaluateRealMoney(state, data, standing.hasItem);
        return;
    }
    // The pass is tested before the item, so a card producer becomes unavailable without the pass
    // even when its item is held.
    const bool needsPass = data.Produces == "Cards";
    if (needsPass && !standing.hasPass) {
        state.State = unavailable;
    } else if (standing.hasItem) {
        state.State = owned;
    } else if (state.State == unavailable && (needsPass || standing.rank >= data.UnlockLevel)) {
        state.State = purchasable;
    }
}

double CashPerTick(const Data& data, double cashPerLevel, int playerLevel, float multiplier) {
    // Guards the division by MaxTicks at the end.
    if (data.MaxTicks <= 0) {
        return 0;
    }
    // Integer division drops the started hour: 3 ticks of 1500 s make 4500 s, which counts as 1
    // hour. A cycle shorter than an hour yields 0.
    const int hours = data.MaxTicks * data.TickTime / hour;
    const int level = std::min(playerLevel, highestPayingLevel);
    // The yield of the whole cycle is rounded first and then split over the ticks. With 100 per
    // level, level 12 capped to 10, 1 hour, a multiplier of 1.5 and 3 ticks, that is 1500 / 3 =
    // 500 per tick.
    return engine::RoundHalfEven(cashPerLevel * level * hours * multiplier) / data.MaxTicks;
}

// With a cost of 100, a TickTime of 3600 and 900 s left, the share left is 0.25 and the price 75.
// A negative time counts as run out and costs the full 100. TickTime must not be zero.
int RefreshPrice(const Data& data, float secondsLeft) {
    const auto cost = static_cast<float>(data.ActivationCost);
    const float shareLeft = std::max(secondsLeft, 0.0F) / static_cast<float>(data.TickTime);
    return engine::RoundToInt(cost - shareLeft * cost);
}

// With a TickTime of 60, a progress of 50 and 70 seconds to pass, the sum reaches 60, so one tick
// is granted, the progress returns to 0 and 10 seconds remain. These no longer fill a tick and
// become the new progress.
void AdvanceTicks(State& state, const Data& data, float seconds, int yieldPerTick) {
    const auto tickTime = static_cast<float>(data.TickTime);
    while (seconds > 0) {
        const bool isFull = state.Ticks >= data.MaxTicks;
        if (isFull || seconds + state.CurrentProgress < tickTime) {
            // At MaxTicks the remaining time is dropped and the progress held at 0, so nothing
            // builds up beyond the limit until the ticks are reset.
            state.CurrentProgress = isFull ? 0 : state.CurrentProgress + seconds;
            return;
        }
        state.ToCollect += yieldPerTick;
        ++state.Ticks;
        state.CurrentProgress = 0;
        seconds -= tickTime;
    }
}

std::string TimerText(float seconds) {
    const int whole = engine::ToInt(seconds);
    const auto text = [](std::string_view term, int minutes, int seconds) {
        return platform::Translate(
            term, {{"minutes", std::to_string(minutes)}, {"seconds", std::to_string(seconds)}});
    };
    // The comparison is strict, so exactly 3600 s falls through to the minutes and shows as 60,
    // while 7200 s shows as 2 hours and 0 minutes.
    if (seconds > hour) {
        return platform::Translate(seconds < 2 * hour ? "Time Hours Minutes"
                                                      : "Time Hours Blank Minutes",
                                   {{"hours", std::to_string(whole / hour)},
                                    {"minutes", std::to_string(whole % hour / minute)}});
    }
    if (seconds >= 2 * minute) {
        // Rounded to the nearest minute: 260 s reads as 4 minutes.
        return text("Time Minutes", engine::RoundToInt(seconds / minute), 0);
    }
    if (seconds >= minute) {
        return text("Time Minute Seconds", 1, engine::RoundToInt(seconds - minute));
    }
    return text("Time Seconds", 0, whole);
}

// The leading space lets callers append this straight to an amount. Divisions cut off the rest, so
// 9000 s reads as 2 hours, and everything from 3600 to 7199 s reads as one hour. Below two minutes
// only exactly 60 s has the minute text; 90 s is given in seconds.
std::string PerText(int tickTime) {
    if (tickTime >= 2 * hour) {
        return " " +
               platform::Translate("Per Count Hours", {{"count", std::to_string(tickTime / hour)}});
    }
    if (tickTime >= hour) {
        return " " + ScriptLocalization::Per_Hour();
    }
    if (tickTime >= 2 * minute) {
        return " " + platform::Translate("Per Count Mins",
                                         {{"count", std::to_string(tickTime / minute)}});
    }
    return " " + (tickTime == minute ? ScriptLocalization::Per_Min()
                                     : platform::Translate("Per Count Sec",
                                                           {{"count", std::to_string(tickTime)}}));
}

// A target that is no building gets a percentage per second. A building gets a factor if the
// investment produces power, and a percentage otherwise.
std::string BonusText(const Data& data, float multiplier) {
    const std::string amount = engine::ToText(multiplier);
    if (!TargetsBuilding(data)) {
        return fmt::format("<sprite=8>+{}% {}", amount, ScriptLocalization::Per_Second());
    }
    const std::string& building = platform::Translate(data.Target);
    if (data.Produces == "Power") {
        return fmt::format("{} <sprite=5>{}x{}", building, data.Target == "Bakery" ? "" : " ",
                           amount);
    }
    return fmt::format("{} <sprite=1>+{}%", building, amount);
}

std::string UpgradeDescription(const Data& data) {
    // Has to come before the general building case, which would describe a building's power bonus
    // as a cash upgrade.
    if (data.Target == "Power" || (TargetsBuilding(data) && data.Produces == "Power")) {
        return ScriptLocalization::InvestmentPowerUpgradeDescription();
    }
    if (TargetsBuilding(data)) {
        return ScriptLocalization::InvestmentBuildingCashUpgrade();
    }
    if (data.Target == "Workers") {
        return ScriptLocalization::InvestmentWorkersUpgradeDescription();
    }
    // The empty text is the signal on which Investment::GetLocalization logs an error.
    return data.Produces == "CS" ? ScriptLocalization::InvestmentCashUpgradeDescription() : "";
}

} // namespace game::InvestmentRules
