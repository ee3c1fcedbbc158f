/*
 * Takes a train reward on a tap by sending two server calls, one for the trade and one for the
 * reward, neither waiting for the other. It then opens the chest if there is one and leaves the
 * local grant and the tile's removal to Reward::CollectReward. Failures of the calls are only
 * reported.
 */
#include "game/rewards/tiles/TrainReward.h"

#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/rewards/LootChest.h"

namespace game {
namespace {

constexpr int glowingTiles = 6;

} // namespace

std::string TrainReward::GetServerName(const std::string& kind) {
    static const engine::OrderedMap<std::string, std::string> names{
        {"Cash", "cash"},
        {"Diamonds", "diamonds"},
        {"GoldStars", "goldStars"},
        {"VerdonaCoins", "verdonaCoins"},
        {"BlueprintsWeed", "greenhouseBlueprints"},
        {"BlueprintsExtracts", "factoryBlueprints"},
        {"BlueprintsMunchies", "bakeryBlueprints"},
        {"15mSpeedUp", "timeTravel15m"},
        {"1hSpeedUp", "timeTravel1h"},
        {"4hSpeedUp", "timeTravel4h"},
        {"UncommonChest", "uncommon_chest"},
        {"EpicChest", "epic_chest"},
        {"LegendaryChest", "legendary_chest"},
    };
    return names.value_or(kind, "");
}

void TrainReward::Update() {
    // Checked again on each update, since a tile moves up when one before it goes: the seventh
    // begins to glow once it is sixth.
    SetTrait("glows", engine::Trait(SiblingIndex() < glowingTiles));
}

void TrainReward::CollectReward() {
    const std::string serverName = GetServerName(rewardType);
    PlayFabController& gateway = *PlayFabController::PFC;
    // Builds an error handler for a tag. It holds the gateway and not the tile, which may be gone
    // when the error arrives.
    const auto report = [&gateway](const char* tag) {
        return [&gateway, tag](const platform::BackendError& error) {
            gateway.SendErrorToDiscord(FormatApiError(error), tag);
        };
    };
    // The gateway is also the calls' owner, so that they don't depend on this tile's life.
    gateway.CallFunction(
        gateway, "ProcessWorkerTrades", {{"productionChain", "shipments"}, {"trades", 1}},
        [&gateway](const platform::FunctionResult&) { gateway.GetPlayerReadOnlyData(); },
        report("Train Rewards"));
    gateway.CallFunction(gateway, "CollectReward",
                         {{"type", serverName}, {"quantity", engine::ToInt(quantity)}}, {},
                         report("CollectReward"));
    if (IsChestId(serverName)) {
        engine::Find<LootChest>()->SpawnCloudChest(serverName, {.freeChest = true});
    }
    // Comes last because it may destroy the tile.
    Reward::CollectReward();
}

} // namespace game
