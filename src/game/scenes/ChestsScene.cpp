/*
 * Adds the chest features to the root of the "Game" scene, among them the LootChest that the
 * reward tiles look up with engine::Find when a tap opens a chest.
 */
#include "engine/Scene.h"
#include "game/rewards/BuildBufferedRewards.h"
#include "game/rewards/ChestInfo.h"
#include "game/rewards/FreeChests.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/LootChestSeq.h"
#include "game/rewards/ProcessBufferedRewards.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 700, [](engine::Node& root) {
    root.Add<LootChest>("LootChest");
    root.Add<LootChestSeq>("LootChestSeq");
    root.Add<BuildBufferedRewards>("BuildBufferedRewards");
    root.Add<ProcessBufferedRewards>("ProcessBufferedRewards");
    root.Add<FreeChests>("FreeChests");
    root.Add<ChestInfo>("ChestInfo");
});

} // namespace
} // namespace game
