/*
 * Ties upgrade ids to fields of the event save through pointers to members, so that one lookup by
 * id reaches the right counter, level or effect. One constant table covers the building, depot and
 * global upgrades, a second the production cards of the lines. Granted cards run through both
 * tables and then through GlobalUpgradeRules, while the lookups answer null or 0 for an id they do
 * not find. The event's lists are also handed over here in the main game's table type. Apart from
 * one hash index, built on first use, nothing is remembered between calls: all changes go into the
 * save passed in.
 */
#include "game/event/upgrades/EventUpgradeTable.h"

#include "game/event/upgrades/globals/GlobalUpgradeRules.h"

#include <algorithm>
#include <unordered_map>

namespace game {
namespace {

using Save = EventPlayerSave;

// The variant in the last column takes its alternative from the field's own type, int or float, so
// code that reads an effect has to ask which one it holds. No id in this table is part of another,
// which matters because AddEventCards matches by containment: a new id such as "Speed" would
// collect the cards of many rows.
constexpr EventUpgradeRow rows[]{
    {"B1Speed", &Save::B1Speed, &Save::B1SpeedLevel, &Save::B1SpeedMultiplier},
    {"B1Power", &Save::B1Power, &Save::B1PowerLevel, &Save::B1PowerMultiplier},
    {"B1MagicChance", &Save::B1MagicChance, &Save::B1MagicChanceLevel, &Save::B1MagicModifier},
    {"B1MagicPower", &Save::B1MagicPower, &Save::B1MagicPowerLevel, &Save::B1MagicPowerMultiplier},
    {"B1Workers", &Save::B1Workers, &Save::B1WorkersLevel, &Save::B1WorkersMultiplier},
    {"B1Cash", &Save::B1Cash, &Save::B1CashLevel, &Save::B1CashModifier},
    {"B2Speed", &Save::B2Speed, &Save::B2SpeedLevel, &Save::B2SpeedMultiplier},
    {"B2Power", &Save::B2Power, &Save::B2PowerLevel, &Save::B2PowerMultiplier},
    {"B2MagicChance", &Save::B2MagicChance, &Save::B2MagicChanceLevel, &Save::B2MagicModifier},
    {"B2MagicPower", &Save::B2MagicPower, &Save::B2MagicPowerLevel, &Save::B2MagicPowerMultiplier},
    {"B2Workers", &Save::B2Workers, &Save::B2WorkersLevel, &Save::B2WorkersMultiplier},
    {"B2Cash", &Save::B2Cash, &Save::B2CashLevel, &Save::B2CashModifier},
    {"B3Speed", &Save::B3Speed, &Save::B3SpeedLevel, &Save::B3SpeedMultiplier},
    {"B3Power", &Save::B3Power, &Save::B3PowerLevel, &Save::B3PowerMultiplier},
    {"B3MagicChance", &Save::B3MagicChance, &Save::B3MagicChanceLevel, &Save::B3MagicModifier},
    {"B3MagicPower", &Save::B3MagicPower, &Save::B3MagicPowerLevel, &Save::B3MagicPowerMultiplier},
    {"B3Workers", &Save::B3Workers, &Save::B3WorkersLevel, &Save::B3WorkersMultiplier},
    {"B3Cash", &Save::B3Cash, &Save::B3CashLevel, &Save::B3CashModifier},
    {"B5Speed", &Save::B5Speed, &Save::B5SpeedLevel, &Save::B5SpeedMultiplier},
    {"B5Workers", &Save::B5Workers, &Save::B5WorkersLevel, &Save::B5WorkersMultiplier},
    {"B5Train", nullptr, &Save::B5TrainLevel, &Save::B5TrainsModifer},
    {"GSpeed", &Save::GSpeed, &Save::GSpeedLevel, &Save::GSpeedMultiplier},
    {"GPower", &Save::GPower, &Save::GPowerLevel, &Save::GPowerMultiplier},
    {"GMagicChance", &Save::GMagicChance, &Save::GMagicChanceLevel, &Save::GMagicModifier},
    {"GMagicPower", &Save::GMagicPower, &Save::GMagicPowerLevel, &Save::GMagicPowerMultiplier},
    {"GWorkers", &Save::GWorkers, &Save::GWorkersLevel, &Save::GWorkersMultiplier},
    {"GCash", &Save::GCash, &Save::GCashLevel, &Save::GCashModifier},
};

/// The production cards of the event's lines, in the order in which grants reach them.
using ProductionCard = std::pair<std::string_view, int Save::*>;
// The first building has six lines, the second five and the third four, each with a speed and a
// power card. A line added to the event needs its pair here, or grants pass it by and
// ProductionCards answers null.
constexpr ProductionCard productionCards[]{
    {"R1P1Speed", &Save::R1P1Speed}, {"R1P1Power", &Save::R1P1Power},
    {"R1P2Speed", &Save::R1P2Speed}, {"R1P2Power", &Save::R1P2Power},
    {"R1P3Speed", &Save::R1P3Speed}, {"R1P3Power", &Save::R1P3Power},
    {"R1P4Speed", &Save::R1P4Speed}, {"R1P4Power", &Save::R1P4Power},
    {"R1P5Speed", &Save::R1P5Speed}, {"R1P5Power", &Save::R1P5Power},
    {"R1P6Speed", &Save::R1P6Speed}, {"R1P6Power", &Save::R1P6Power},
    {"R2P1Speed", &Save::R2P1Speed}, {"R2P1Power", &Save::R2P1Power},
    {"R2P2Speed", &Save::R2P2Speed}, {"R2P2Power", &Save::R2P2Power},
    {"R2P3Speed", &Save::R2P3Speed}, {"R2P3Power", &Save::R2P3Power},
    {"R2P4Speed", &Save::R2P4Speed}, {"R2P4Power", &Save::R2P4Power},
    {"R2P5Speed", &Save::R2P5Speed}, {"R2P5Power", &Save::R2P5Power},
    {"R3P1Speed", &Save::R3P1Speed}, {"R3P1Power", &Save::R3P1Power},
    {"R3P2Speed", &Save::R3P2Speed}, {"R3P2Power", &Save::R3P2Power},
    {"R3P3Speed", &Save::R3P3Speed}, {"R3P3Power", &Save::R3P3Power},
    {"R3P4Speed", &Save::R3P4Speed}, {"R3P4Power", &Save::R3P4Power},
};

} // namespace

std::span<const EventUpgradeRow> EventUpgradeRows() {
    return rows;
}

// The whole id must match, unlike in AddEventCards. The pointer leads into the constant table, so
// it stays valid for the whole run.
const EventUpgradeRow* FindEventUpgrade(std::string_view id) {
    const auto* found = std::ranges::find(rows, id, &EventUpgradeRow::id);
    return found == std::end(rows) ? nullptr : found;
}

// Only the lists named below are filled; the other fields keep what a default-constructed object
// holds. A list that the main game's chains should also read for the event has to be added here.
MagnorClasses::GlobalVariables EventCardTables(const EventDataHandler::LiveEventData& data) {
    MagnorClasses::GlobalVariables tables;
    tables.BuildingUpgradeBreaks = data.BuildingUpgradeBreaks;
    tables.BuildingUpgradeCosts = data.BuildingUpgradeCosts;
    tables.BuildingUpgradeEffects = data.BuildingUpgradeEffects;
    tables.BuildingUpgradeMagicChance = data.BuildingUpgradeMagicChance;
    tables.BuildingUpgradeMagicMultiplier = data.BuildingUpgradeMagicMultiplier;
    tables.BuildingUpgradeCashEffect = data.BuildingUpgradeCashEffect;
    tables.BuildingUpgradeTrainSpeed = data.BuildingUpgradeTrainSpeed;
    tables.GlobalUpgradeBreaks = data.GlobalUpgradeBreaks;
    tables.GlobalUpgradeCosts = data.GlobalUpgradeCosts;
    tables.GlobalUpgradeEffects = data.GlobalUpgradeEffects;
    tables.GlobalUpgradeMagicChance = data.GlobalUpgradeMagicChance;
    tables.GlobalUpgradeMagicMultiplier = data.GlobalUpgradeMagicMultiplier;
    tables.GlobalUpgradeCashEffect = data.GlobalUpgradeCashEffect;
    tables.ItemAvailability = data.ItemAvailability;
    return tables;
}

void AddEventCards(EventPlayerSave& save, std::string_view itemId, int quantity) {
    const auto add = [&](std::string_view id, int Save::*counter) {
        // The null test comes first because the depot's train row has no counter, and going
        // through a null member pointer is undefined.
        if (counter && itemId.find(id) != std::string_view::npos) {
            int& held = save.*counter;
            // The sum is made in long long, so it cannot overflow before it is clamped: 2147483640
            // held plus 20 stays at 2147483647, and 3 held with a quantity of -5 ends at 0.
            held = static_cast<int>(std::clamp<long long>(static_cast<long long>(held) + quantity,
                                                          0, std::numeric_limits<int>::max()));
        }
    };
    for (const auto& [id, counter] : productionCards) {
        add(id, counter);
    }
    for (const EventUpgradeRow& row : rows) {
        add(row.id, row.cards);
    }
    // The catalog's global upgrades keep counters of their own.
    GlobalUpgradeRules::AddCards(save, itemId, quantity);
}

// The caller gets the address of the counter inside the save and can spend from it directly; the
// pointer is good only as long as that save object lives.
int* ProductionCards(EventPlayerSave& save, std::string_view id) {
    // Found by a hash of the id: the hints look up every line's two cards once a second.
    static const std::unordered_map<std::string_view, int Save::*> byId{std::begin(productionCards),
                                                                        std::end(productionCards)};
    const auto found = byId.find(id);
    // The arrow binds tighter than the member access, so this reads as save.*(found->second).
    return found == byId.end() ? nullptr : &(save.*found->second);
}

int EventCardsHeld(const EventPlayerSave& save, std::string_view id) {
    const EventUpgradeRow* row = FindEventUpgrade(id);
    // An unknown id and a row without a counter both end in 0, so callers cannot tell the two
    // apart by the result.
    return row && row->cards ? save.*row->cards : 0;
}

} // namespace game
