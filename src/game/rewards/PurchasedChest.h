#pragma once

#include "engine/Json.h"
#include "platform/backend/BackendRecords.h"

namespace game {

/// A chest that has been paid for or won and whose contents have not yet arrived.
struct PurchasedChestData {
    /// A `LootChestType`.
    int type = 0;
    /// Also set for a prize, which has no item instance.
    bool FromCarousel = false;
    std::optional<platform::ItemInstance> itemInstance;
    std::string openingId;

    ENGINE_RECORD(PurchasedChestData, type, FromCarousel, itemInstance, openingId);
};

/// The document "PurchasedChestSaveData": the oldest such chest, and behind it any that the player
/// came by while that one could not be opened.
namespace PurchasedChests {

std::vector<PurchasedChestData> All();
bool Holds(const std::string& instanceId);
void Add(PurchasedChestData chest);
void Remove(const std::string& openingId);

} // namespace PurchasedChests
} // namespace game
