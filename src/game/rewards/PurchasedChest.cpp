/*
 * Keeps the unopened chests as one saved document, which All turns into a plain list and Replace
 * turns back. Add and Remove read the whole list, change it and replace it, so the order of
 * arrival is kept.
 */
#include "game/rewards/PurchasedChest.h"

#include "game/backend/Documents.h"

#include <algorithm>

namespace game::PurchasedChests {
namespace {

// The oldest chest's fields lie at the top level of the document and the others in a list beside
// them: chests A, B and C are stored as A's fields with Later holding B and C.
struct StoredChests : PurchasedChestData {
    std::vector<PurchasedChestData> Later;

    ENGINE_RECORD(StoredChests, type, FromCarousel, itemInstance, openingId, Later);
};

const SaveDocument<StoredChests> purchasedChestData("PurchasedChestSaveData");

void Replace(const std::vector<PurchasedChestData>& chests) {
    // An empty list has no front to store, so the document becomes null, which All reports as an
    // empty list.
    if (chests.empty()) {
        purchasedChestData.Parse({{purchasedChestData.Key(), "null"}});
        purchasedChestData.WriteNull();
        return;
    }
    const StoredChests stored{chests.front(), {chests.begin() + 1, chests.end()}};
    purchasedChestData.Parse({{purchasedChestData.Key(), engine::ToJsonText(stored)}});
    purchasedChestData.Write(stored);
}

} // namespace

std::vector<PurchasedChestData> All() {
    const StoredChests* stored = purchasedChestData.Loaded();
    if (!stored) {
        return {};
    }
    std::vector<PurchasedChestData> chests = stored->Later;
    chests.insert(chests.begin(), *stored);
    return chests;
}

bool Holds(const std::string& instanceId) {
    return std::ranges::any_of(All(), [&instanceId](const PurchasedChestData& chest) {
        return chest.itemInstance && chest.itemInstance->instanceId == instanceId;
    });
}

void Add(PurchasedChestData chest) {
    std::vector<PurchasedChestData> chests = All();
    chests.push_back(std::move(chest));
    Replace(chests);
}

// An unknown id changes nothing and writes nothing.
void Remove(const std::string& openingId) {
    std::vector<PurchasedChestData> chests = All();
    const auto found = std::ranges::find(chests, openingId, &PurchasedChestData::openingId);
    if (found != chests.end()) {
        chests.erase(found);
        Replace(chests);
    }
}

} // namespace game::PurchasedChests
