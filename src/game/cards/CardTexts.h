#pragma once

#include "game/core/Cards.h"
#include "game/core/EconomyTables.h"

namespace game {

/// What one upgrade does, as the pop-up counts it.
struct UpgradeStep {
    int before = 0;
    int after = 0;
    /// The text before the count begins.
    std::string firstText;
    /// An upgrade type of `NumberCounter::StartCountingFXReborn`.
    std::string_view counterType;
};

/// The words of the upgrade cards. Effects are written for the sprite sheet "upgrades", and a level
/// beyond its list reads the last entry.
namespace CardTexts {

using Tables = MagnorClasses::GlobalVariables;

// --- Building and global cards ---
std::string Title(const CardInfo& card);
/// The same with another name for the card's building or chain.
std::string Title(const CardInfo& card, std::string_view placeTerm);
/// The name of a card that a chest or a prize shows, from the name the registry keeps for it:
/// "Pots Speed", "Starter House Card".
std::string ShownName(const CardInfo& card, std::string_view registryName);
std::string Description(const CardInfo& card);
/// The effect's name alone: "Magic Amount".
const std::string& EffectName(const CardInfo& card);
/// From the worth at `level` to that of the next.
std::string UpgradeEffect(const CardInfo& card, const Tables& tables, int level);
/// The same between two worths that the caller has weighed.
std::string UpgradeEffect(const CardInfo& card, float now, float next);
/// The worth at the end of the chain.
std::string MaxEffect(const CardInfo& card, const Tables& tables, int level);
/// The worth of a card's effect at a level of its list; the last entry beyond it.
float Worth(const CardInfo& card, const Tables& tables, int level);
UpgradeStep Step(const CardInfo& card, const Tables& tables, int level);
/// Goes before the description in the pop-up.
std::string DescriptionPrefix(const CardInfo& card);

// --- Investments; `base` is the multiplier of the definition ---
std::string InvestmentEffect(std::string_view name, float base, const Tables& tables, int level);
UpgradeStep InvestmentStep(std::string_view name, float base, const Tables& tables, int level);

} // namespace CardTexts
} // namespace game
