/*
 * Keeps the stock and capacity of each good in the table and derives the capacities from one
 * shared storage level. Changes to a stock raise an event that displays can follow; some also save
 * the factory or signal quest progress. Init must run first, since lookups and capacity updates
 * work on the entries it creates.
 */
#include "game/factory/storage/FactoryStorage.h"

#include "game/factory/Factory.h"
#include "game/factory/FactoryTables.h"

#include <fmt/format.h>

namespace game {

std::string FactoryGoodsStorage::StatusText() const {
    return fmt::format("{}/{}", inventory, capacity);
}

void FactoryGoodsStorage::SetInventory(int units) {
    // Setting the value it already has neither saves nor raises the event.
    if (std::exchange(inventory, units) != units) {
        Factory::FactoryPage->SaveFactoryData();
        OnStorageChanged.Raise(inventory, capacity);
    }
}

void FactoryGoodsStorage::SetCapacity(int units) {
    capacity = units;
    OnStorageChanged.Raise(inventory, capacity);
}

void FactoryGoodsStorage::AddProducedQuantity(int units) {
    SetInventory(inventory + units);
    TotalProducedThisLevel += units;
    Factory::FactoryPage->QuestUpdated.Raise();
}

void FactoryGoodsStorage::AddPurchaseQuantity(int units) {
    // Raises the event without saving or counting the units as produced.
    inventory += units;
    OnStorageChanged.Raise(inventory, capacity);
}

void FactoryStorage::Init(const FactorySaveData& saved) {
    for (const FactoryGoods& goods : factoryGoods->GoodsInfos) {
        const auto* row = FindRow(saved.StorageData, &FactoryStorageSaveData::ID, goods.ID);
        // A good with no saved row starts from default data. Entries are appended, so a second
        // call would list each good twice.
        Storage.emplace_back(goods, row ? *row : FactoryStorageSaveData{});
    }
    level = std::max(saved.FactoryStorageLevel, 0);
    ApplyCapacities();
}

FactoryGoodsStorage* FactoryStorage::Find(int goodsId) {
    const auto found =
        std::ranges::find(Storage, goodsId, [](const auto& stock) { return stock.Goods.ID; });
    return found == Storage.end() ? nullptr : &*found;
}

void FactoryStorage::ResetTotalProducedCount() {
    for (FactoryGoodsStorage& stock : Storage) {
        stock.TotalProducedThisLevel = 0;
    }
}

void FactoryStorage::SetLevel(int value) {
    const auto reaches = [value](const FactoryStorageUpgrade& row) { return row.Level >= value; };
    // With a highest row of 5, values 1 to 5 are accepted, while 0 and 6 keep the old level.
    if (value >= 1 && std::ranges::any_of(factoryStorageUpgrades->StorageUpgrades, reaches)) {
        level = value;
    }
    ApplyCapacities();
}

const FactoryStorageUpgrade* FactoryStorage::LevelRow() const {
    const auto& rows = factoryStorageUpgrades->StorageUpgrades;
    // Picks the row closest to the level, the earlier one on a tie: with rows 1, 2 and 4, level 0
    // uses row 1 and level 3 uses row 2.
    const auto nearest = std::ranges::min_element(
        rows, {}, [this](const FactoryStorageUpgrade& row) { return std::abs(row.Level - level); });
    return nearest == rows.end() ? nullptr : &*nearest;
}

void FactoryStorage::ApplyCapacities() {
    const FactoryStorageUpgrade* row = LevelRow();
    if (!row) {
        return;
    }
    for (FactoryGoodsStorage& stock : Storage) {
        const auto* entry = FindRow(row->Upgrades, &GoodsStorageUpgrade::ID, stock.Goods.ID);
        // A good that the row does not mention keeps its capacity, though its event is still
        // raised.
        stock.SetCapacity(entry ? entry->Capacity : stock.Capacity());
    }
}

} // namespace game
