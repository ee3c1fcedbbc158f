#pragma once

#include "game/production/NotEnoughCashPopup.h"

namespace game {

/// The main game's pop-up for missing cash, on the event's wallet. It differs in that event cash
/// is not the backend's: the client adds what was bought, and counts the diamonds into the event
/// save.
NotEnoughCashPopup::Host EventNotEnoughCash();
/// Sends again, as the event loads, a purchase whose answer was lost before a restart.
void ResumeOwedCashPurchase(NotEnoughCashPopup& popup);

} // namespace game
