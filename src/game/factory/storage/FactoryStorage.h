#pragma once

#include "engine/Event.h"
#include "game/factory/FactoryRecords.h"

#include <deque>

namespace game {

/// The stock of one good. Its capacity only keeps lanes from starting: what arrives always fits.
class FactoryGoodsStorage {
public:
    FactoryGoodsStorage(const FactoryGoods& goods, const FactoryStorageSaveData& saved)
        : Goods(goods), TotalProducedThisLevel(saved.TotalProducedThisLevel),
          inventory(saved.Invetory) {}

    const FactoryGoods& Goods;
    int TotalProducedThisLevel;
    /// With the units and the capacity.
    engine::EventOf<int, int> OnStorageChanged;

    int Inventory() const { return inventory; }
    int Capacity() const { return capacity; }
    bool IsFull() const { return inventory >= capacity; }
    /// "3/10"
    std::string StatusText() const;

    /// Marks the factory's document as changed.
    void SetInventory(int units);
    void SetCapacity(int units);
    void AddProducedQuantity(int units);
    /// Leaves it to the shop to have these saved.
    void AddPurchaseQuantity(int units);

private:
    int inventory;
    int capacity = 0;
};

/// One stock for each good, and the level that sets their capacities.
class FactoryStorage {
public:
    /// In the order of the goods table. The entries stay where they are from `Init` on.
    std::deque<FactoryGoodsStorage> Storage;

    void Init(const FactorySaveData& saved);
    /// Null for an id that names no good.
    FactoryGoodsStorage* Find(int goodsId);
    void ResetTotalProducedCount();

    int Level() const { return level; }
    /// A level above the table's highest is not taken.
    void SetLevel(int value);
    /// The row of the current level, or else the nearest; null only for an empty table.
    const FactoryStorageUpgrade* LevelRow() const;

private:
    void ApplyCapacities();

    int level = 0;
};

} // namespace game
