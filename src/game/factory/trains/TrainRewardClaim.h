#pragma once

#include "engine/Event.h"
#include "platform/backend/BackendRecords.h"

#include <functional>
#include <string>

namespace game {

/// Asks the server for a shipment's reward under a receipt that is the same for every try at that
/// shipment, also after a restart, so that it is granted once. A refusal is reported; `settled` is
/// told whether the reward was granted, and `failed` gets a call that had no answer. The main
/// game's lanes and the live event's claim alike and differ only in their receipts.
void ClaimTrainReward(engine::Owner owner, const std::string& item, int quantity,
                      const std::string& receiptId, std::function<void(bool granted)> settled,
                      std::function<void(const platform::BackendError&)> failed);

} // namespace game
