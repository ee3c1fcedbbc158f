#pragma once

#include "game/core/EconomyTables.h"
#include "game/core/PlayerSave.h"

#include <array>

namespace game {

/// Where one of the three resource buildings keeps its values in the save and the economy tables.
struct Building {
    using Save = MagnorClasses::PlayerSave;
    using Tables = MagnorClasses::GlobalVariables;

    static constexpr int count = 3;
    static constexpr int linesEach = 12;

    /// 0 to 2.
    int index;
    /// "A", "B" or "C".
    std::string_view type;
    /// The name of its backdrop and palette.
    std::string_view place;
    /// Its resource in a rich text.
    std::string_view resourceSprite;
    /// The research categories of its speed, output, critical hits and workers follow one another.
    int speedResearch;

    Observed<double> Save::*resource;
    engine::Event Save::*resourceChanged;
    int Save::*trades;
    int Save::*speedMultiplier;
    int Save::*powerMultiplier;
    int Save::*magicModifier;
    int Save::*magicPowerMultiplier;
    int Save::*workersMultiplier;
    float Save::*cashModifier;
    int Tables::*cashPerTick;
    int Tables::*tradesMultiplier;

    int OutputResearch() const { return speedResearch + 1; }
    int CritResearch() const { return speedResearch + 2; }
    int WorkersResearch() const { return speedResearch + 3; }
};

const std::array<Building, Building::count>& Buildings();
/// Null for any type but "A", "B" and "C".
const Building* FindBuilding(std::string_view type);

} // namespace game
