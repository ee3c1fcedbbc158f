/*
 * Describes the global upgrades as one constant table of ids, families and save fields, and reads
 * or changes the save through it. The family selects breakpoints, costs and effects from the
 * event's tables; the kind selects the level, card and effect fields. A purchase takes cards with
 * SpendCards and then lets ApplyStep store the effect and raise the level, and the functions at
 * the end join a building's effect with the global one. Prices and top levels are not checked in
 * these steps, so callers do that first.
 */
#include "game/event/upgrades/globals/GlobalUpgradeRules.h"

#include "game/event/core/EventBuildings.h"
#include "platform/Localization.h"

#include <algorithm>
#include <array>
#include <limits>

namespace game::GlobalUpgradeRules {
namespace {

using S = EventPlayerSave;
using F = Family;

// The building number is 0 to 2 for the three buildings and -1 for what belongs to none. The depot
// rows have no int effect field: ApplyStep writes the speed to a float field, and for the trains
// the level itself is the effect. No id is part of another, so an item id that names one upgrade
// feeds one counter in AddCards.
constexpr std::array<Kind, 18> kinds{{
    {"buildingASpeed", F::BuildingSpeed, 0, "Speed", "Speed", &S::BuildingASpeedLevel,
     &S::BuildingASpeedUnits, &S::BuildingASpeedMultiplier},
    {"buildingAPower", F::BuildingPower, 0, "Power", "Global Upgrade Power",
     &S::BuildingAPowerLevel, &S::BuildingAPowerUnits, &S::BuildingAPowerMultiplier},
    {"buildingAMagic", F::BuildingMagic, 0, "MagicChance", "Magic", &S::BuildingAMagicLevel,
     &S::BuildingAMagicUnits, &S::BuildingAMagicModifier},
    {"buildingAWorkers", F::BuildingWorkers, 0, "Workers", "Workers", &S::BuildingAWorkersLevel,
     &S::BuildingAWorkersUnits, &S::BuildingAWorkersMultiplier},
    {"buildingBSpeed", F::BuildingSpeed, 1, "Speed", "Speed", &S::BuildingBSpeedLevel,
     &S::BuildingBSpeedUnits, &S::BuildingBSpeedMultiplier},
    {"buildingBPower", F::BuildingPower, 1, "Power", "Global Upgrade Power",
     &S::BuildingBPowerLevel, &S::BuildingBPowerUnits, &S::BuildingBPowerMultiplier},
    {"buildingBMagic", F::BuildingMagic, 1, "MagicChance", "Magic", &S::BuildingBMagicLevel,
     &S::BuildingBMagicUnits, &S::BuildingBMagicModifier},
    {"buildingBWorkers", F::BuildingWorkers, 1, "Workers", "Workers", &S::BuildingBWorkersLevel,
     &S::BuildingBWorkersUnits, &S::BuildingBWorkersMultiplier},
    {"buildingCSpeed", F::BuildingSpeed, 2, "Speed", "Speed", &S::BuildingCSpeedLevel,
     &S::BuildingCSpeedUnits, &S::BuildingCSpeedMultiplier},
    {"buildingCPower", F::BuildingPower, 2, "Power", "Global Upgrade Power",
     &S::BuildingCPowerLevel, &S::BuildingCPowerUnits, &S::BuildingCPowerMultiplier},
    {"buildingCMagic", F::BuildingMagic, 2, "MagicChance", "Magic", &S::BuildingCMagicLevel,
     &S::BuildingCMagicUnits, &S::BuildingCMagicModifier},
    {"buildingCWorkers", F::BuildingWorkers, 2, "Workers", "Workers", &S::BuildingCWorkersLevel,
     &S::BuildingCWorkersUnits, &S::BuildingCWorkersMultiplier},
    {"globalSpeed", F::GlobalSpeed, -1, "Speed", "Speed", &S::GlobalSpeedLevel,
     &S::GlobalSpeedUnits, &S::GlobalSpeedMultiplier},
    {"globalPower", F::GlobalPower, -1, "Power", "Global Upgrade Power", &S::GlobalPowerLevel,
     &S::GlobalPowerUnits, &S::GlobalPowerMultiplier},
    {"globalMagic", F::GlobalMagic, -1, "MagicChance", "Magic", &S::GlobalMagicLevel,
     &S::GlobalMagicUnits, &S::GlobalMagicModifier},
    {"globalWorkers", F::GlobalWorkers, -1, "Workers", "Workers", &S::GlobalWorkersLevel,
     &S::GlobalWorkersUnits, &S::GlobalWorkersMultiplier},
    {"depotSpeed", F::DepotSpeed, -1, "Speed", "", &S::DepotSpeedLevel, &S::DepotSpeedUnits,
     nullptr},
    {"depotTrain", F::DepotTrain, -1, "Train", "", &S::DepotTrainLevel, &S::DepotTrainUnits,
     nullptr},
}};

bool IsBuilding(Family family) {
    // Rests on the order of the enumeration: whatever stands at or before BuildingWorkers counts
    // as a building's family and gets the epic lists. A new family has to be placed with that in
    // mind.
    return family <= F::BuildingWorkers;
}

bool IsMagic(Family family) {
    return family == F::BuildingMagic || family == F::GlobalMagic;
}

} // namespace

std::span<const Kind> All() {
    return kinds;
}

const Kind* Find(std::string_view itemId) {
    // The whole id must match here, case included, while AddCards accepts an id inside a longer
    // text.
    const auto found = std::ranges::find(kinds, itemId, &Kind::itemId);
    return found == kinds.end() ? nullptr : &*found;
}

int TopLevel(Family family) {
    return family == F::DepotTrain ? 2 : 6;
}

const std::vector<int>& Breakpoints(Family family, const Tables& tables) {
    // The depot's two families count as legendary here, together with the global ones.
    return IsBuilding(family) ? tables.EpicBreakpoints : tables.LegendaryBreakpoints;
}

const std::vector<int>& Costs(Family family, const Tables& tables) {
    // The trains have costs of their own but share the legendary breakpoints; the depot's speed
    // uses the legendary lists for both.
    if (family == F::DepotTrain) {
        return tables.TrainDepotTrainCosts;
    }
    return IsBuilding(family) ? tables.EpicCosts : tables.LegendaryCosts;
}

const std::vector<int>& Effects(Family family, const Tables& tables) {
    // The function returns a reference, so the empty list has to be static to outlive the call.
    static const std::vector<int> none;
    switch (family) {
    case F::BuildingSpeed:
        return tables.EpicSpeedMultipliers;
    case F::BuildingPower:
        return tables.EpicPowerMultipliers;
    case F::BuildingMagic:
        return tables.EpicMagicModifier;
    case F::BuildingWorkers:
        return tables.EpicWorkersMultipliers;
    case F::GlobalSpeed:
        return tables.LegendarySpeedMultipliers;
    case F::GlobalPower:
        return tables.LegendaryPowerMultipliers;
    case F::GlobalMagic:
        return tables.LegendaryMagicModifier;
    case F::GlobalWorkers:
        return tables.LegendaryWorkersMultipliers;
    case F::DepotSpeed:
        return tables.TrainDepotSpeedMultipliers;
    case F::DepotTrain:
        return none;
    }
    // Reached only by a value that none of the cases names.
    return none;
}

int Level(const Kind& kind, const EventPlayerSave& save) {
    return save.*kind.level;
}

int Held(const Kind& kind, const EventPlayerSave& save) {
    return save.*kind.units;
}

void AddCards(EventPlayerSave& save, std::string_view itemId, int quantity) {
    for (const Kind& kind : kinds) {
        // A longer text that names two upgrades feeds both counters, so the loop does not stop at
        // the first match.
        if (itemId.find(kind.itemId) != std::string_view::npos) {
            int& held = save.*kind.units;
            held = static_cast<int>(std::clamp<long long>(static_cast<long long>(held) + quantity,
                                                          0, std::numeric_limits<int>::max()));
        }
    }
}

void SpendCards(EventPlayerSave& save, std::string_view itemId, int cost) {
    if (const Kind* kind = Find(itemId)) {
        // Nothing stops the counter from going below 0, so the cost must already have been
        // compared with Held, as OnConfirmPurchase does. An unknown id spends nothing.
        save.*kind->units -= cost;
    }
}

void ApplyStep(const Kind& kind, EventPlayerSave& save, const Tables& tables) {
    // A reference into the save, so the increment at the end is what stores the new level.
    int& level = save.*kind.level;
    // The entry is read with the old level, before the increment: the step from 0 to 1 takes entry
    // 0. Raising the level first would skip the first entry and shift each effect by one.
    const int effect = EventDataHandler::LevelEntry(Effects(kind.family, tables), level);
    if (kind.effectField) {
        // The new effect replaces the old one and does not build on it: with a list of 2, 3, 5,
        // the third step leaves 5 in the field, not 30.
        save.*kind.effectField = effect;
    } else if (kind.family == F::DepotSpeed) {
        save.DepotSpeedModifier = static_cast<float>(effect);
    }
    // The trains pass both branches above and change only here.
    ++level;
}

std::string EffectText(Family family, int value) {
    const std::string number = platform::GroupedNumber(value);
    if (family == F::DepotSpeed) {
        return platform::Translate("Global Upgrade Cut", {{"value", number}});
    }
    if (family == F::DepotTrain) {
        return platform::Translate("Global Upgrade Trains", {{"value", number}});
    }
    if (IsMagic(family)) {
        return platform::Translate("Global Upgrade Raise", {{"value", number}});
    }
    return platform::Translate("Global Upgrade Factor", {{"value", number}});
}

std::string UnboughtText(Family family) {
    // Families shown as a cut or a raise start from no percentage at all. The others start from a
    // number: a factor of 1, which changes nothing, or 0 extra trains.
    if (family == F::DepotSpeed || IsMagic(family)) {
        return platform::Translate("Global Upgrade No Percent");
    }
    return EffectText(family, family == F::DepotTrain ? 0 : 1);
}

std::string Picture(const Kind& kind) {
    // The sign is tested before the cast, since -1 as an unsigned index would be far out of range.
    // Of the kinds without a building, those whose id starts with "depot" share one picture and
    // the rest take the global one.
    if (kind.building >= 0) {
        return "buildings/" +
               std::string(EventBuildings()[static_cast<std::size_t>(kind.building)].place);
    }
    return kind.itemId.starts_with("depot") ? "buildings/candyDepot" : "buildings/global";
}

namespace {

/// A building's own field and the global one, multiplied, each at least 1.
int Product(const EventPlayerSave& save, int building,
            const std::array<int EventPlayerSave::*, 3>& fields, int EventPlayerSave::*global) {
    // The checked access throws for a building outside 0 to 2; -1 turns into a huge index and
    // throws as well.
    const int own = save.*fields.at(static_cast<std::size_t>(building));
    // The floor of 1 keeps an unset field from wiping out the other: 3 and 0 give 3, and 3 and 2
    // give 6.
    return std::max(1, own) * std::max(1, save.*global);
}

} // namespace

// The fields are listed in the order of the building numbers, A for 0, B for 1 and C for 2; the
// two functions below depend on the same order.
int WorkersMultiplier(const EventPlayerSave& save, int building) {
    return Product(save, building,
                   {&S::BuildingAWorkersMultiplier, &S::BuildingBWorkersMultiplier,
                    &S::BuildingCWorkersMultiplier},
                   &S::GlobalWorkersMultiplier);
}

int SpeedMultiplier(const EventPlayerSave& save, int building) {
    return Product(
        save, building,
        {&S::BuildingASpeedMultiplier, &S::BuildingBSpeedMultiplier, &S::BuildingCSpeedMultiplier},
        &S::GlobalSpeedMultiplier);
}

int PowerMultiplier(const EventPlayerSave& save, int building) {
    return Product(
        save, building,
        {&S::BuildingAPowerMultiplier, &S::BuildingBPowerMultiplier, &S::BuildingCPowerMultiplier},
        &S::GlobalPowerMultiplier);
}

// The magic effects are added, not multiplied as the other three are: 10 from the building and 5
// from the global upgrade give 15. With neither bought the result is 0.
int MagicChance(const EventPlayerSave& save, int building) {
    // Asked for by every line at each of its cycles; the kinds are fixed.
    static const std::array<const Kind*, 3> kindsOf{Find("buildingAMagic"), Find("buildingBMagic"),
                                                    Find("buildingCMagic")};
    const Kind& own = *kindsOf.at(static_cast<std::size_t>(building));
    // A fresh save holds 1 in the building's field, which is no purchase.
    const int bought = save.*own.level > 0 ? save.*own.effectField : 0;
    // The global field is likewise counted only once its level is above 0.
    return bought + (save.GlobalMagicLevel > 0 ? save.GlobalMagicModifier : 0);
}

} // namespace game::GlobalUpgradeRules
