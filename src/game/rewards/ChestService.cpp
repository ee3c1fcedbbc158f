/*
 * Gives the chest, buffer, free-chest and reward-tile classes bodies that accept their calls and
 * do next to nothing. Spawning, building and appending return at once, and questions about reward
 * names and pictures are answered with empty text. The tiles do a little more: on start each
 * passes its rarity to SetReward.
 */
#include "game/rewards/BuildBufferedRewards.h"
#include "game/rewards/ChestInfo.h"
#include "game/rewards/FreeChests.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/ProcessBufferedRewards.h"
#include "game/rewards/tiles/CloudCardReward.h"
#include "game/rewards/tiles/PurchaseReward.h"
#include "game/rewards/tiles/SpinReward.h"
#include "game/rewards/tiles/StoreReward.h"

namespace game {

// An empty node, which fills the progress slot of CloudCardReward.
class CardProgress : public engine::Node {};

LootChest::LootChest() = default;
void LootChest::SpawnCloudChest(const std::string&, ChestSource) {}
void LootChest::SpawnBufferedChest(const std::string&, ChestSource, RewardLines) {}
void LootChest::CheckUnclaimPurchasedChest() {}
std::string LootChest::GetRewardName(std::string_view) {
    return "";
}
std::string LootChest::GetRewardImageName(std::string_view, std::string_view) {
    return "";
}
void LootChest::Start() {}
void LootChest::Update() {}
// The callback is not called, so a caller must not wait for it.
void BuildBufferedRewards::CloudBuildBufferedQuest(int, engine::Owner, Callback) {}
void BuildBufferedRewards::CloudBuildBufferedNetworth(int, engine::Owner, Callback) {}
void BuildBufferedRewards::Start() {}
void ProcessBufferedRewards::Append(PrebuiltKind, int) {}
void ProcessBufferedRewards::Update() {}
FreeChests::FreeChests() = default;
void FreeChests::Start() {}
void FreeChests::Update() {}
// The text is added beneath the new node, so the node member has to be initialised before the text
// member.
ChestInfo::Group::Group(engine::Node& parent, const std::string& name, const std::string& textName)
    : node(parent.Add(name)), quantityText(node.Add<ui::Text>(textName)) {}
ChestInfo::ChestInfo() : Window("rewards/ChestInfo", ui::Layer::Popup) {}
void ChestInfo::OpenChestInfo(const std::string&) {}
// A click removes this tile, while the store, purchase and spin tiles stay in place when clicked.
void CloudReward::onClick() {
    Destroy();
}
void CloudReward::Start() {
    SetReward(rarity);
}
bool CloudReward::Opens(std::string_view) const {
    return false;
}
CloudCardReward::CloudCardReward() : progress(Add<CardProgress>("progress")) {}
void CloudCardReward::Start() {
    SetReward(rarity);
}
bool CloudCardReward::Opens(std::string_view) const {
    return false;
}
void StoreReward::onClick() {}
void StoreReward::Start() {
    SetReward(rarity);
}
void PurchaseReward::onClick() {}
void PurchaseReward::Start() {
    SetReward(rarity);
}
void SpinReward::onClick() {}
void SpinReward::Start() {
    SetReward(rarity);
}

} // namespace game
