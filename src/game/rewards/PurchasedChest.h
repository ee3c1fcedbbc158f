#pragma once

#include "game/backend/Documents.h"

namespace game {

/// The one chest that has been paid for and whose contents have not yet arrived.
struct PurchasedChestData {
    /// A `LootChestType`.
    int type = 0;
    /// A chest from the carousel has no item instance.
    bool FromCarousel = false;
    std::optional<platform::ItemInstance> itemInstance;

    ENGINE_RECORD(PurchasedChestData, type, FromCarousel, itemInstance);
};

inline const SaveDocument<PurchasedChestData> purchasedChestData("PurchasedChestSaveData");

} // namespace game
