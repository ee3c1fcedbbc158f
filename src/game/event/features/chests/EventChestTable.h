#pragma once

#include "game/event/core/EventDefinition.h"
#include "game/rewards/ChestPromise.h"
#include "platform/backend/EventChestRecipes.h"

/// What the event's chests hold, for the shop to say.
namespace game {

using platform::EventCardKind;
using platform::EventCardKindOf;
using platform::EventChestExtra;
using platform::EventChestRecipe;
using platform::EventChestTable;

/// What a chest holds at least at an event level. A kind of card that the level has not opened
/// is not promised; the event has no investment cards.
ChestPromise PromiseOfEventChest(const EventChestTable& table,
                                 const EventDataHandler::LiveEventData& data,
                                 const std::string& chestId, int eventLevel);
/// The same for the running event, from the title data that was read.
ChestPromise PromiseOfEventChest(const std::string& chestId, int eventLevel);

} // namespace game
