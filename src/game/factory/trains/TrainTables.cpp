#include "game/factory/trains/TrainTables.h"

#include <fmt/format.h>

namespace game {
namespace {

using RewardsTable = TitleTable<TrainRewardInfo>;
using LaneDocument = SaveDocument<TrainLaneSaveData>;

const TitleTable<TrainRewardTypeInfo> rewardTypes("TrainRewardTypes");
const std::array<RewardsTable, ordinaryTrainLanes> rewardTables{RewardsTable("Train1RewardsTable"),
                                                                RewardsTable("Train2RewardsTable"),
                                                                RewardsTable("Train3RewardsTable")};
const std::array<LaneDocument, MaxTrainLanes> laneDocuments{
    LaneDocument("Train1SaveData"), LaneDocument("Train2SaveData"), LaneDocument("Train3SaveData"),
    LaneDocument("Train4SaveData"), LaneDocument("Train5SaveData")};

} // namespace

const TitleTable<TrainSettings> trainSettings("TrainSettings");
const TitleTable<TrainShippingItemTables> trainShippingItems("TrainShippingItemTable");

const TrainRewardType* FindTrainRewardType(int rewardId) {
    return FindRow(rewardTypes->TrainRewardTypes, &TrainRewardType::ID, rewardId);
}

const TrainRewardInfo& TrainRewardsOf(int trainId) {
    for (const RewardsTable& table : rewardTables) {
        if (table->TrainID == trainId) {
            return *table;
        }
    }
    throw std::out_of_range(fmt::format("No reward table serves train {}", trainId));
}

const TrainLaneSaveData* LoadedTrainData(int laneId) {
    return laneDocuments.at(laneId - 1).Loaded();
}

void SetTrainData(const TrainLaneSaveData& data) {
    laneDocuments.at(data.ID - 1).Write(data);
}

} // namespace game
