/*
 * Describes each upgrade as a row of pointers to members, so that one piece of code can serve them
 * all. A row joins a card's id to its level and effect in the save and to its effect and price
 * lists in the tables. ApplyLevel goes from the level through the effect list to the save's effect
 * field, and Effect reads that field back. The rows are constants that last as long as the
 * program, so pointers and spans to them stay valid.
 */
#include "game/core/UpgradeFamily.h"

namespace game {
namespace {

using Save = UpgradeFamily::Save;
using Tables = UpgradeFamily::Tables;
using EffectField = decltype(UpgradeFamily::effect);

// Fills in the price lists that building upgrades share; only the effect list differs from row to
// row. The effect may be an `int` or a `float` field, and the variant remembers which.
constexpr UpgradeFamily Building(std::string_view id, int Save::*level, EffectField effect,
                                 UpgradeFamily::List effects) {
    return {
        id, level, effect, effects, &Tables::BuildingUpgradeBreaks, &Tables::BuildingUpgradeCosts};
}

// The same for global upgrades, which share price lists of their own.
constexpr UpgradeFamily Global(std::string_view id, int Save::*level, EffectField effect,
                               UpgradeFamily::List effects) {
    return {id, level, effect, effects, &Tables::GlobalUpgradeBreaks, &Tables::GlobalUpgradeCosts};
}

// UpgradeFamilies hands the rows out in this order. B5Train is spelled out in full because it has
// its own price lists instead of the shared building ones. A new row needs an id of its own, since
// a search stops at the first match.
constexpr UpgradeFamily families[]{
    Building("B1Speed", &Save::B1SpeedLevel, &Save::B1SpeedMultiplier,
             &Tables::BuildingUpgradeEffects),
    Building("B1Power", &Save::B1PowerLevel, &Save::B1PowerMultiplier,
             &Tables::BuildingUpgradeEffects),
    Building("B1MagicChance", &Save::B1MagicChanceLevel, &Save::B1MagicModifier,
             &Tables::BuildingUpgradeMagicChance),
    Building("B1MagicPower", &Save::B1MagicPowerLevel, &Save::B1MagicPowerMultiplier,
             &Tables::BuildingUpgradeMagicMultiplier),
    Building("B1Workers", &Save::B1WorkersLevel, &Save::B1WorkersMultiplier,
             &Tables::BuildingUpgradeEffects),
    Building("B1Cash", &Save::B1CashLevel, &Save::B1CashModifier,
             &Tables::BuildingUpgradeCashEffect),
    Building("B2Speed", &Save::B2SpeedLevel, &Save::B2SpeedMultiplier,
             &Tables::BuildingUpgradeEffects),
    Building("B2Power", &Save::B2PowerLevel, &Save::B2PowerMultiplier,
             &Tables::BuildingUpgradeEffects),
    Building("B2MagicChance", &Save::B2MagicChanceLevel, &Save::B2MagicModifier,
             &Tables::BuildingUpgradeMagicChance),
    Building("B2MagicPower", &Save::B2MagicPowerLevel, &Save::B2MagicPowerMultiplier,
             &Tables::BuildingUpgradeMagicMultiplier),
    Building("B2Workers", &Save::B2WorkersLevel, &Save::B2WorkersMultiplier,
             &Tables::BuildingUpgradeEffects),
    Building("B2Cash", &Save::B2CashLevel, &Save::B2CashModifier,
             &Tables::BuildingUpgradeCashEffect),
    Building("B3Speed", &Save::B3SpeedLevel, &Save::B3SpeedMultiplier,
             &Tables::BuildingUpgradeEffects),
    Building("B3Power", &Save::B3PowerLevel, &Save::B3PowerMultiplier,
             &Tables::BuildingUpgradeEffects),
    Building("B3MagicChance", &Save::B3MagicChanceLevel, &Save::B3MagicModifier,
             &Tables::BuildingUpgradeMagicChance),
    Building("B3MagicPower", &Save::B3MagicPowerLevel, &Save::B3MagicPowerMultiplier,
             &Tables::BuildingUpgradeMagicMultiplier),
    Building("B3Workers", &Save::B3WorkersLevel, &Save::B3WorkersMultiplier,
             &Tables::BuildingUpgradeEffects),
    Building("B3Cash", &Save::B3CashLevel, &Save::B3CashModifier,
             &Tables::BuildingUpgradeCashEffect),
    Building("B4Speed", &Save::B4SpeedLevel, &Save::B4SpeedMultiplier,
             &Tables::BuildingUpgradeFactorySpeed),
    Building("B4Line", &Save::B4LineLevel, &Save::B4LineModifier,
             &Tables::BuildingUpgradeFactoryLines),
    Building("B4Storage", &Save::B4StorageLevel, &Save::B4StorageModifier,
             &Tables::BuildingUpgradeFactoryStorage),
    Building("B5Speed", &Save::B5SpeedLevel, &Save::B5SpeedMultiplier,
             &Tables::BuildingUpgradeTrainSpeed),
    Building("B5Workers", &Save::B5WorkersLevel, &Save::B5WorkersMultiplier,
             &Tables::BuildingUpgradeEffects),
    UpgradeFamily{"B5Train", &Save::B5TrainLevel, &Save::B5TrainsModifer,
                  &Tables::BuildingUpgradeTrainTrain, &Tables::BuildingUpgradeTrainTrainBreaks,
                  &Tables::BuildingUpgradeTrainTrainCosts},
    Global("GSpeed", &Save::GSpeedLevel, &Save::GSpeedMultiplier, &Tables::GlobalUpgradeEffects),
    Global("GPower", &Save::GPowerLevel, &Save::GPowerMultiplier, &Tables::GlobalUpgradeEffects),
    Global("GMagicChance", &Save::GMagicChanceLevel, &Save::GMagicModifier,
           &Tables::GlobalUpgradeMagicChance),
    Global("GMagicPower", &Save::GMagicPowerLevel, &Save::GMagicPowerMultiplier,
           &Tables::GlobalUpgradeMagicMultiplier),
    Global("GWorkers", &Save::GWorkersLevel, &Save::GWorkersMultiplier,
           &Tables::GlobalUpgradeEffects),
    Global("GCash", &Save::GCashLevel, &Save::GCashModifier, &Tables::GlobalUpgradeCashEffect),
};

} // namespace

float UpgradeFamily::Effect(const Save& save) const {
    // The lambda is compiled once for each field type. A whole number above 16,777,216 may lose
    // its last digits as a `float`.
    return std::visit([&save](auto field) { return static_cast<float>(save.*field); }, effect);
}

void UpgradeFamily::ApplyLevel(Save& save, const Tables& tables) const {
    const std::vector<int>& list = tables.*effects;
    // The level is used directly as an index, so level 0 takes the first entry.
    const int index = save.*level;
    // A list of three entries serves levels 0 to 2; at level 3 or below 0 the save keeps the
    // effect it had. `std::ssize` is signed, which keeps the comparison with an `int` free of
    // unsigned conversion.
    if (index >= 0 && index < std::ssize(list)) {
        // The lists hold whole numbers, so a `float` field gets 3 as 3.0.
        std::visit([&]<class T>(T Save::*field) { save.*field = static_cast<T>(list[index]); },
                   effect);
    }
}

int UpgradeFamily::MaxLevel(const Tables& tables) const {
    // The last index that both price lists have: with 10 and 8 entries it is 7. The cast comes
    // before the subtraction, so an empty list gives -1 and does not wrap around. The effect list
    // is not considered, which is why ApplyLevel checks its own bounds.
    return static_cast<int>(std::min((tables.*breaks).size(), (tables.*costs).size())) - 1;
}

std::span<const UpgradeFamily> UpgradeFamilies() {
    return families;
}

const UpgradeFamily* FindUpgradeFamily(std::string_view id) {
    // Compares ids in exact case. The search runs over the static array itself, so the result is a
    // plain pointer that outlives the call.
    const auto* found = std::ranges::find(families, id, &UpgradeFamily::id);
    return found == std::end(families) ? nullptr : found;
}

} // namespace game
