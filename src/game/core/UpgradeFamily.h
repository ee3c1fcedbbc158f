#pragma once

#include "game/core/EconomyTables.h"
#include "game/core/PlayerSave.h"

#include <span>
#include <variant>

namespace game {

/// Where one of the 30 building and global upgrades lives in the save and in the economy tables:
/// `save.*family.level`, `(globals.*family.breaks)[level]`.
struct UpgradeFamily {
    using Save = MagnorClasses::PlayerSave;
    using Tables = MagnorClasses::GlobalVariables;
    using List = std::vector<int> Tables::*;

    /// The id of its card.
    std::string_view id;
    int Save::*level;
    std::variant<int Save::*, float Save::*> effect;
    /// The effect by level.
    List effects;
    /// The price of the next level in cards and in cash, by current level.
    List breaks;
    List costs;

    float Effect(const Save& save) const;
    /// Sets the save's effect to that of its level, if the list reaches so far.
    void ApplyLevel(Save& save, const Tables& tables) const;
    int MaxLevel(const Tables& tables) const;
};

std::span<const UpgradeFamily> UpgradeFamilies();
/// Null for any id but those of the building and global cards.
const UpgradeFamily* FindUpgradeFamily(std::string_view id);

} // namespace game
