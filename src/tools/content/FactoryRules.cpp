/*
 * Checks the factory's goods, lane upgrades and storage levels against each other and against the
 * registry, the catalog and constants of the game. Three registered functions each load their own
 * tables, so none needs another's result. The goods check hands each input of a good to the cost
 * check, and the lane check sends three differently typed tracks through one template. The list of
 * good ids ties goods and storage together.
 */
#include "game/core/EconomyTables.h"
#include "game/core/ResourceRef.h"
#include "game/factory/FactoryRecords.h"
#include "tools/content/ContentCheck.h"

#include <set>

namespace content {
namespace {

using namespace game;

// The order counts, because the goods table is compared with this list element by element. A new
// good belongs here and then also needs room in every storage row.
const std::vector<int> goodsIds{101, 102, 103, 104, 201, 202, 203, 204, 205, 206, 207, 208};
const std::set<std::string> balances{"BudsUnits", "ExtractsUnits", "BusinessB2Units",
                                     "BusinessC2Units", "BusinessB3Units"};
constexpr int secondsPerDay = 86400;

const ResourceInfo* RegistryRow(int id) {
    return FindRow(ResourceRef::Instance().Resources, &ResourceInfo::ID, id);
}

void CheckCost(Check& check, const FactoryGoodsInfos& table, const FactoryGoods& goods,
               const ProductionCost& cost) {
    const auto require = [&](bool holds, const char* problem) {
        check.Require(holds, "input {} of good {} {}", cost.ID, goods.ID, problem);
    };
    // A lookup may find nothing, so the tests below ask for the pointer before they read through
    // it; a failed Require does not leave the function.
    const ResourceInfo* row = RegistryRow(cost.ID);
    const ResourceInfo* named = ResourceRef::FindBusinessResourceInfo(cost.Name);
    require(row && row->InLineID >= 0, "has no inline picture in the registry");
    require(row && named && named->InLineID == row->InLineID, "has a name of something else");
    require(cost.Amount() > 0, "must be above 0");
    if (goods.IsRaw()) {
        const auto* lookup = FindRow(table.ResourceLookups, &ResourceLookup::ID, cost.ID);
        require(lookup && balances.contains(lookup->DataName), "is taken from no known balance");
    } else {
        // A finished good takes raw goods only, so recipes are one step deep.
        const FactoryGoods* input = table.Find(cost.ID);
        require(input && input->IsRaw() && cost.AmountPower == 0, "must be units of a raw good");
        // A missing input was reported just above, so it is let through here. Equal unlock levels
        // pass: an input of level 5 suits a good of level 5, one of level 6 does not.
        require(!input || input->UnlockLevel <= goods.UnlockLevel, "opens later than the good");
    }
}

void CheckGoods(Check& check) {
    const auto table = check.Title<FactoryGoodsInfos>("FactoryGoods");
    check.Require(std::ranges::equal(table.GoodsInfos, goodsIds, {}, &FactoryGoods::ID),
                  "the goods must be 101 to 104 and 201 to 208");
    for (const FactoryGoods& goods : table.GoodsInfos) {
        const auto require = [&](bool holds, const char* problem) {
            check.Require(holds, "good {} {}", goods.ID, problem);
        };
        const ResourceInfo* row = RegistryRow(goods.ID);
        const auto* item = check.content.FindInCatalog("Main", goods.CatalogID);
        require(goods.IsRaw() == (goods.ID < firstFinishedGood), "has the wrong type");
        require(goods.TimeInSec > 0 && goods.TimeInSec < secondsPerDay, "must take under a day");
        // With no inputs the loop below would check nothing, and the good would pass.
        require(!goods.Costs.empty(), "has no inputs");
        require(row && Check::HasPicture(row->Icon), "has no picture");
        require(item && item->Price("DM").value_or(0) > 0, "has no diamond price in the catalog");
        // Only the first finished good has this limit; for other ids the left side is already
        // true.
        require(goods.ID != firstFinishedGood || goods.UnlockLevel <= factoryPageLevel,
                "must be open when the tutorial shows it");
        for (const ProductionCost& cost : goods.Costs) {
            CheckCost(check, table, goods, cost);
        }
    }
}

// percent points to the member that holds the row type's percentage, so that one function serves
// three row types whose fields have different names.
template <class Row>
void CheckTrack(Check& check, const char* name, const std::vector<Row>& rows, float Row::*percent) {
    int level = 0;
    check.Require(!rows.empty(), "the {} track is empty", name);
    for (const Row& row : rows) {
        // Levels 1, 2, 3 pass; with 1, 2, 4 the third row fails because 3 was expected.
        check.Require(row.Level == ++level, "the {} track must count from level 1", name);
        check.Require(row.DiamondsCost > 0 && row.*percent > 0 && row.*percent < 100,
                      "{} level {} needs a price and a percentage below 100", name, row.Level);
    }
}

void CheckLanes(Check& check) {
    const auto table = check.Title<FactoryLaneUpgrades>("FactoryLaneUpgrades");
    CheckTrack(check, "speed", table.LaneSpeedUpgrades,
               &LaneSpeedUpgrade::TimeDecreaseInPercentage);
    CheckTrack(check, "efficiency", table.LaneEfficiencyUpgrades,
               &LaneEfficiencyUpgrade::CostDecreaseInPercentage);
    CheckTrack(check, "magic", table.LaneMagicUpgrades,
               &LaneMagicUpgrade::ChanceIncreaseInPercentage);
    check.Require(std::ranges::is_sorted(table.LaneEfficiencyUpgrades, std::greater{},
                                         &LaneEfficiencyUpgrade::CostDecreaseInPercentage),
                  "efficiency is the share still paid, so it must fall");
    for (int id = 0; id < factoryLaneCount; ++id) {
        const auto* price = FindRow(table.LaneUnlockInfo, &FactoryLaneUnlockCost::ID, id);
        // Lane 0 needs a row too, but one without a positive price; a lane above 0 fails at a
        // price of 0.
        check.Require(price && (price->DiamondsCost > 0) == (id > 0),
                      "lane {} needs a price, and only the first is free", id);
    }
    check.Require(table.FactoryUnlockLv == factoryPageLevel, "FactoryUnlockLv must be {}",
                  factoryPageLevel);
}

void CheckStorage(Check& check) {
    const auto rows = check.Title<FactoryStorageUpgrades>("FactoryStorageUpgrades").StorageUpgrades;
    const auto economy = check.Title<MagnorClasses::GlobalVariables>("GlobalVariables");
    check.Require(rows.size() >= economy.BuildingUpgradeFactoryStorage.size(),
                  "every level of the storage card needs a row");
    int level = 0;
    for (const FactoryStorageUpgrade& row : rows) {
        // Counting starts at 0 here, hence the increment after the comparison, unlike the upgrade
        // tracks.
        check.Require(row.Level == level++, "the storage levels must count from 0");
        check.Require(row.Level == 0 || row.DiamondsCost > 0, "storage level {} has no price",
                      row.Level);
        for (const int id : goodsIds) {
            const auto* entry = FindRow(row.Upgrades, &GoodsStorageUpgrade::ID, id);
            check.Require(entry && entry->Capacity > 0, "storage level {} has no room for good {}",
                          row.Level, id);
        }
    }
}

const Rule rules[] = {{"FactoryGoods", CheckGoods},
                      {"FactoryLaneUpgrades", CheckLanes},
                      {"FactoryStorageUpgrades", CheckStorage}};

} // namespace
} // namespace content
