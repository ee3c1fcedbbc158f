#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

enum class CardKind { Production, Building, Global, Investment };

/// One of the 122 upgrade cards.
struct CardInfo {
    /// The catalog id: "R2P11Power", "B1Cash", "GSpeed", "CardBeachHouse".
    std::string id;
    CardKind kind = CardKind::Production;
    /// 1 to 3 for the buildings A to C, 4 the factory, 5 the depot; 0 for none.
    int building = 0;
    /// 1 to 12 for a production card.
    int line = 0;
    /// "Speed", "Power", "MagicChance", "MagicPower", "Workers", "Cash", "Line", "Storage" or
    /// "Train"; empty for an investment's card.
    std::string effect;
    /// "common" (lines), "uncommon" (investments), "epic" (buildings) or "legendary" (global).
    std::string rarity;
    /// The name of the investment that the card upgrades.
    std::string investment;

    /// The sprite that the registry gives the card.
    std::string Picture() const;
};

/// Production cards by building, line and effect, then building, global and investment cards.
std::span<const CardInfo> AllCards();
/// Ids and names are compared exactly; null when there is no such card.
const CardInfo* FindCard(std::string_view id);
const CardInfo* FindInvestmentCard(std::string_view investmentName);
/// For a line type "A", "B" or "C", a line id and "Speed" or "Power".
const CardInfo* FindProductionCard(std::string_view type, int line, std::string_view effect);

} // namespace game
