/*
 * Binds the train tables and lane saves to their document names and gives typed access to them.
 * Reward types are found by id, reward tables by the train id they contain, and lane saves by
 * their position. Lane data is read with `LoadedTrainData` and written back whole with
 * `SetTrainData`, which takes the lane from the data's own ID.
 */
#include "game/factory/trains/TrainTables.h"

#include "game/backend/PlayFabController.h"

#include <fmt/format.h>

namespace game {
namespace {

using RewardsTable = TitleTable<TrainRewardInfo>;
using LaneDocument = SaveDocument<TrainLaneSaveData>;

const TitleTable<TrainRewardTypeInfo> rewardTypes("TrainRewardTypes");
const std::array<RewardsTable, ordinaryTrainLanes> rewardTables{RewardsTable("Train1RewardsTable"),
                                                                RewardsTable("Train2RewardsTable"),
                                                                RewardsTable("Train3RewardsTable")};
// Lane n sits at index n - 1, so the order here must follow the lane numbers: lane 4 uses
// "Train4SaveData" at index 3.
const std::array<LaneDocument, MaxTrainLanes> laneDocuments{
    LaneDocument("Train1SaveData"), LaneDocument("Train2SaveData"), LaneDocument("Train3SaveData"),
    LaneDocument("Train4SaveData"), LaneDocument("Train5SaveData")};

} // namespace

const TitleTable<TrainSettings> trainSettings("TrainSettings");
const TitleTable<TrainShippingItemTables> trainShippingItems("TrainShippingItemTable");

const TrainRewardType* FindTrainRewardType(int rewardId) {
    return FindRow(rewardTypes->TrainRewardTypes, &TrainRewardType::ID, rewardId);
}

std::optional<engine::Json> LoadEventBody(int level, int trainId, int rewardId, int quantity,
                                          std::string_view occasion) {
    const TrainRewardType* type = FindTrainRewardType(rewardId);
    if (!type) {
        PlayFabController::PFC->SendErrorToDiscord(
            fmt::format("Send Train {} event, reward ID not found:{}", occasion, rewardId),
            "Trains");
        return std::nullopt;
    }
    return engine::Json{{"Player_Level", level},
                        {"Train_ID", trainId},
                        {"Reward_type", type->Name},
                        {"Reward_Quantity", quantity}};
}

const TrainRewardInfo& TrainRewardsOf(int trainId) {
    // The id inside the table decides, not its place in the array; should two tables carry the
    // same id, the first wins.
    for (const RewardsTable& table : rewardTables) {
        if (table->TrainID == trainId) {
            return *table;
        }
    }
    throw std::out_of_range(fmt::format("No reward table serves train {}", trainId));
}

const TrainLaneSaveData* LoadedTrainData(int laneId) {
    // `at` throws std::out_of_range for a lane below 1 or above `MaxTrainLanes`.
    return laneDocuments.at(laneId - 1).Loaded();
}

void SetTrainData(const TrainLaneSaveData& data) {
    laneDocuments.at(data.ID - 1).Write(data);
}

} // namespace game
