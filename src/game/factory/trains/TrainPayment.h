#pragma once

#include "game/backend/PlayFabController.h"

namespace game {

/// Calls "SpendCurrency" for something that is given only once it is paid. A failed call may have
/// been charged, so it is repeated a few times under a receipt that the server honours once.
void PayAndWait(engine::Component& payer, engine::Json argument,
                std::function<void(bool paid)> ended);

} // namespace game
