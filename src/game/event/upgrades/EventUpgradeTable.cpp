#include "game/event/upgrades/EventUpgradeTable.h"

#include <algorithm>

namespace game {
namespace {

using Save = EventPlayerSave;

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

} // namespace

std::span<const EventUpgradeRow> EventUpgradeRows() {
    return rows;
}

const EventUpgradeRow* FindEventUpgrade(std::string_view id) {
    const auto* found = std::ranges::find(rows, id, &EventUpgradeRow::id);
    return found == std::end(rows) ? nullptr : found;
}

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
    for (const EventUpgradeRow& row : rows) {
        if (row.cards && itemId.find(row.id) != std::string_view::npos) {
            int& held = save.*row.cards;
            held = static_cast<int>(std::clamp<long long>(static_cast<long long>(held) + quantity,
                                                          0, std::numeric_limits<int>::max()));
        }
    }
}

int EventCardsHeld(const EventPlayerSave& save, std::string_view id) {
    const EventUpgradeRow* row = FindEventUpgrade(id);
    return row && row->cards ? save.*row->cards : 0;
}

} // namespace game
