#pragma once

#include "game/core/EconomyTables.h"
#include "game/event/core/EventDefinition.h"
#include "game/event/core/EventPlayerSave.h"

#include <span>
#include <string_view>
#include <variant>

namespace game {

/// Where one of the event's building and global upgrades lives in the event save: the cards held,
/// the level bought and the effect that the level gives. Its lists are the main game's
/// (`UpgradeFamily`), read from the event's tables (`EventCardTables`).
struct EventUpgradeRow {
    using Save = EventPlayerSave;

    std::string_view id;
    /// Null for the depot's train card, of which the event keeps no cards.
    int Save::*cards;
    int Save::*level;
    std::variant<int Save::*, float Save::*> effect;
};

/// The chains of buildings A to C, the depot and the global chain; the factory has none here.
std::span<const EventUpgradeRow> EventUpgradeRows();
/// Null for any other id.
const EventUpgradeRow* FindEventUpgrade(std::string_view id);

/// The event's lists in the shape of the main game's economy tables, so that the main game's card
/// chains, window and texts read them as they stand. Lists the event lacks stay empty.
MagnorClasses::GlobalVariables EventCardTables(const EventDataHandler::LiveEventData& data);

/// Adds granted cards to every counter whose id the item id contains; the reward's ids name
/// their card inside a longer text.
void AddEventCards(EventPlayerSave& save, std::string_view itemId, int quantity);
/// The counter of a production card of the event's lines: "R" + building + "P" + line + "Speed"
/// or "Power"; null for a line the event has not got.
int* ProductionCards(EventPlayerSave& save, std::string_view id);
/// The cards held of a building or global upgrade; 0 for any other id.
int EventCardsHeld(const EventPlayerSave& save, std::string_view id);

} // namespace game
