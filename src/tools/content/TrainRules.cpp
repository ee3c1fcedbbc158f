/*
 * Checks the trains' prices, rewards and loads against the picture registry, the catalog, the
 * factory goods and the business lines. Rewards and loads both come in bands of weighted rows, so
 * they share CheckRow for a row's numbers and MostDrawn for the largest quantity. The loads are
 * also tested for fairness: a good must be within reach at the level where its band is first used,
 * and the quantity must fit the first storage.
 */
#include "game/core/BusinessData.h"
#include "game/core/ResourceRef.h"
#include "game/factory/trains/TrainRecords.h"
#include "tools/content/ContentCheck.h"

#include <set>

namespace content {
namespace {

using namespace game;

constexpr int secondsPerDay = 86400;
// A band that is first used above this level is not judged.
constexpr int highestLevelChecked = 100;

// Goes from the id to its row in the registry and from there to the icon; an unknown id has no
// picture.
bool HasRegistryPicture(int id) {
    const auto* row = FindRow(ResourceRef::Instance().Resources, &ResourceInfo::ID, id);
    return row && Check::HasPicture(row->Icon);
}

// The upper bound is exclusive: 2 to 5 gives at most 4. If the bounds are equal, as in 3 to 3, the
// lower one is the result.
int MostDrawn(const TrainTableInfo& row) {
    return std::max(row.MinQuantity, row.MaxQuantity - 1);
}

template <class Band> void CheckDefault(Check& check, const std::vector<Band>& bands) {
    check.Require(FindRow(bands, &Band::Name, std::string("Default")),
                  "a table has no \"Default\" band");
}

// The narrowest range that passes is 1 to 2, which always gives 1.
void CheckRow(Check& check, const std::string& band, const TrainTableInfo& row) {
    check.Require(row.Weight > 0 && row.MinQuantity > 0 && row.MaxQuantity > row.MinQuantity,
                  "{}: row {} needs a weight, and a quantity from 1 to below its MaxQuantity", band,
                  row.ID);
}

void CheckSettings(Check& check) {
    const auto settings = check.Title<TrainSettings>("TrainSettings");
    const std::set<std::string> balances{"BudsUnits", "ExtractsUnits", "MunchiesUnits"};
    check.Require(settings.TrainDepotUnlockLV == factoryPageLevel, "TrainDepotUnlockLV must be {}",
                  factoryPageLevel);
    // Goes through all lanes, not only those with a price, so a missing price and a superfluous
    // one are both found.
    for (int id = 1; id <= MaxTrainLanes; ++id) {
        const auto* info = FindRow(settings.TrainUnlockCosts, &TrainUnlockInfo::ID, id);
        check.Require((info != nullptr) == (id <= ordinaryTrainLanes),
                      "train {}: exactly the trains that are bought have a price", id);
        // A train without a price passes here, since the check before has already judged whether
        // it should have one.
        check.Require(!info || (balances.contains(info->Cost.DataName) &&
                                HasRegistryPicture(info->Cost.ID) && info->Cost.Amount() > 0),
                      "train {} must cost an amount of a building's resource", id);
    }
}

void CheckRewardBand(Check& check, const TrainRewardTable& band,
                     const std::vector<TrainRewardType>& types) {
    check.Require(!band.Destinations.empty() && !band.RewardTable.empty(),
                  "{} needs destinations and rewards", band.ID);
    for (const TrainDestinationInfo& place : band.Destinations) {
        // Sorting the two times lets one test cover both: the shorter must be above 0 and the
        // longer at most 86399 seconds.
        const auto [least, most] = std::minmax(place.TimeInSec, place.ReturnTimeInSec);
        check.Require(least > 0 && most < secondsPerDay, "{}: {} must be under a day away", band.ID,
                      place.Name);
    }
    for (const TrainTableInfo& row : band.RewardTable) {
        CheckRow(check, band.ID, row);
        check.Require(FindRow(types, &TrainRewardType::ID, row.ID), "{}: {} is no reward type",
                      band.ID, row.ID);
        // Chests need tiles to stand on, so the largest draw is limited by the tiles of a train.
        // Other rewards have no such limit.
        check.Require(!IsChestReward(row.ID) || MostDrawn(row) <= rewardTilesPerTrain,
                      "{}: more chests of {} than a train has tiles", band.ID, row.ID);
    }
}

void CheckRewards(Check& check) {
    const auto types = check.Title<TrainRewardTypeInfo>("TrainRewardTypes").TrainRewardTypes;
    for (const TrainRewardType& type : types) {
        const std::string& item = type.PlayfabItemName;
        // Research is granted without a catalog item; other rewards need one.
        const bool isGrantable = item == "research" || check.content.FindItem(item);
        check.Require(HasRegistryPicture(type.ID), "reward {} has no picture", type.ID);
        // The ids for cash and diamonds are fixed and must carry exactly these names.
        check.Require(type.ID == cashRewardId      ? item == "cash"
                      : type.ID == diamondRewardId ? item == "diamonds"
                                                   : isGrantable,
                      "reward {} cannot be granted as \"{}\"", type.ID, item);
    }
    // Each train that can be bought has a table of its own, named by its number, as in
    // "Train1RewardsTable".
    for (int id = 1; id <= ordinaryTrainLanes; ++id) {
        const auto info = check.Title<TrainRewardInfo>(fmt::format("Train{}RewardsTable", id));
        check.Require(info.TrainID == id, "the table of train {} names another", id);
        CheckDefault(check, info.TrainRewardTables);
        for (const TrainRewardTable& band : info.TrainRewardTables) {
            CheckRewardBand(check, band, types);
        }
    }
}

/// The level from which a player has the good and, working by themselves, the lines it is made of.
int LevelToMake(const FactoryGoodsInfos& table, const FactoryGoods& goods,
                const std::vector<MagnorClasses::BusinessData>& lines) {
    // Takes the highest level along the chain. A good that opens at 8, made from a raw good of
    // level 7 whose line has its manager at 12, gives 12.
    int level = goods.UnlockLevel;
    for (const ProductionCost& cost : goods.Costs) {
        if (const FactoryGoods* input = table.Find(cost.ID); input && !goods.IsRaw()) {
            // Only raw inputs are followed. As a raw good never enters this branch, the recursion
            // ends after one step; an input that is itself manufactured adds nothing.
            level = std::max(level, input->IsRaw() ? LevelToMake(table, *input, lines) : 0);
        } else if (const auto* from =
                       FindRow(table.ResourceLookups, &ResourceLookup::ID, cost.ID)) {
            for (const auto& line : lines) {
                // The resource is matched by name: type "B" and id 3 give "BusinessB3Units". A
                // resource that belongs to no line leaves the level as it is.
                if (from->DataName == fmt::format("Business{}{}Units", line.Type, line.Id)) {
                    level = std::max(level, line.ManagerLevel);
                }
            }
        }
    }
    return level;
}

// Tests each load band once, with the goods it can ask for. A player must be able to produce a
// good and to store the full quantity before sending it.
void CheckLoads(Check& check) {
    const auto bands = check.Title<TrainShippingItemTables>("TrainShippingItemTable").Tables;
    const auto table = check.Title<FactoryGoodsInfos>("FactoryGoods");
    const auto lines = check.Title<std::vector<MagnorClasses::BusinessData>>("BusinessData");
    const auto storage = check.Title<FactoryStorageUpgrades>("FactoryStorageUpgrades");
    CheckDefault(check, bands);

    // Each band is judged at the lowest level that draws from it.
    std::set<const TrainShippingItemsTable*> seen{nullptr};
    for (int level = factoryPageLevel; level <= highestLevelChecked; ++level) {
        const TrainShippingItemsTable* band = FindBand(bands, level);
        // Levels rise, so the first time a band turns up is at its lowest level; later levels with
        // the same band are passed over.
        if (!seen.insert(band).second) {
            continue;
        }
        // The draw takes one weight from the last row.
        check.Require(std::ssize(band->Table) >= doorsPerTrain && band->Table.back().Weight >= 2,
                      "{} needs a good for each door, and a last weight of 2 or more", band->ID);
        for (const TrainTableInfo& row : band->Table) {
            CheckRow(check, band->ID, row);
            const FactoryGoods* goods = table.Find(row.ID);
            // Looks at the first storage stage only, because a player may not have upgraded yet.
            const auto* room =
                FindRow(storage.StorageUpgrades.at(0).Upgrades, &GoodsStorageUpgrade::ID, row.ID);
            check.Require(goods && LevelToMake(table, *goods, lines) <= level,
                          "{}: good {} cannot be made at level {}", band->ID, row.ID, level);
            // A range of 5 to 11 needs room for 10.
            check.Require(room && MostDrawn(row) <= room->Capacity,
                          "{}: more of good {} than the first storage holds", band->ID, row.ID);
        }
    }
}

const Rule rules[] = {{"TrainSettings", CheckSettings},
                      {"TrainRewards", CheckRewards},
                      {"TrainShippingItemTable", CheckLoads}};

} // namespace
} // namespace content
