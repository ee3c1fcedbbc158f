#pragma once

#include "game/event/core/EventDefinition.h"
#include "game/event/core/EventPlayerSave.h"

#include <array>

namespace game {

/// Where one of the event's three buildings keeps its values in the event save and the
/// definition; the event's twin of `Building`, on its own save.
struct EventBuilding {
    using Save = EventPlayerSave;
    using Globals = EventDataHandler::EventGlobalVariables;

    static constexpr int count = 3;

    int index;
    /// "A", "B" or "C".
    std::string_view type;
    /// Its backdrop and palette.
    std::string_view place;
    /// The lines, six, five and four.
    int lines;

    double Save::*resourceUnits;
    Observed<double> Save::*resourceCollected;
    int Save::*trades;
    int Save::*workersPerSecond;
    int Save::*speedMultiplier;
    int Save::*workersMultiplier;
    int Save::*powerLevel;
    int Save::*magicChanceLevel;
    int Save::*magicPowerLevel;
    int Save::*cashLevel;
    int Globals::*cashPerTrade;
    int Globals::*tradesMultiplier;
};

const std::array<EventBuilding, EventBuilding::count>& EventBuildings();
/// Null for any type but "A", "B" and "C".
const EventBuilding* FindEventBuilding(std::string_view type);

} // namespace game
