/*
 * Settles what a granted reward is worth and how it looks, then acts on the tap that collects it.
 * Start fixes quantity, name and rarity before SetReward shows them. A tap may build a manager or
 * open a chest, then tells the listeners of `Collected` and removes the tile; it adds no quantity
 * to a balance itself.
 */
#include "game/rewards/tiles/CloudReward.h"

#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/production/WorkerDisplay.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/RewardAmounts.h"
#include "game/shell/AudioPlayer.h"

namespace game {
namespace {

/// The words for building cards from before they had catalog ids, and their rarities.
constexpr std::pair<std::string_view, const char*> olderCardWords[]{
    {"cardGreenhouseSpeed", "epic"},        {"cardGreenhousePower", "epic"},
    {"cardLaboratorySpeed", "epic"},        {"cardLaboratoryPower", "epic"},
    {"cardFactorySpeed", "epic"},           {"cardGreenhouseWorkers", "legendary"},
    {"cardLaboratoryWorkers", "legendary"}, {"cardBakerySpeed", "legendary"},
    {"cardBakeryPower", "legendary"},       {"cardBakeryWorkers", "legendary"},
    {"cardFactoryLanes", "legendary"},
};

constexpr engine::Vec2 slots[]{{-130, 70}, {0, 70}, {130, 70}, {-130, 230}, {0, 230}, {130, 230}};
constexpr float slotMoveDuration = 0.2F;
// Longer than the 0.2 seconds of the glide, so the tile reaches its slot before it changes parent.
constexpr float snapToPanelDelay = 0.25F;

} // namespace

const char* OlderCardRarity(std::string_view rewardType) {
    const auto* found = std::ranges::find(olderCardWords, rewardType,
                                          &std::pair<std::string_view, const char*>::first);
    return found == std::end(olderCardWords) ? nullptr : found->second;
}

void CloudReward::Start() {
    AudioPlayer::RandomCardFX();
    UpdateQuantity();
    if (const char* cardRarity = OlderCardRarity(rewardType)) {
        rewardName = "Building Upgrade";
        rarity = cardRarity;
    }
    SetReward(rarity);
}

void CloudReward::UpdateQuantity() {
    if (rewardType == "workers") {
        quantity = WorkerReward(engine::Find<WorkerDisplay>()->totalWPS, rarity).value_or(quantity);
    } else if (const Building* building = BuildingOfResource(rewardType)) {
        // With a known rarity the amount is worked out anew and the granted quantity is dropped;
        // without one the granted quantity stands, raised to the least reward if it is lower.
        quantity = RarityOf(rarity) ? ResourceReward(*building, rarity)
                                    : std::max(quantity, leastResourceReward);
    }
}

bool CloudReward::Opens(std::string_view chestId) const {
    return chestId != "blueprints_chest";
}

void CloudReward::onClick() {
    if (displayOnly) {
        return;
    }
    PlayTapSounds();
    // A missing or unknown rarity counts as common, and a common "superManager" tile builds
    // nothing.
    const bool isRare = RarityOf(rarity).value_or(LootRarity::common) != LootRarity::common;
    if (rewardType == "superManager" && isRare) {
        engine::Find<SuperManagerHandler>()->BuildNewManager(rarity, "", true);
    }
    if (IsChestId(rewardType) && Opens(rewardType)) {
        engine::Find<LootChest>()->SpawnCloudChest(rewardType, ChestSource::Prize());
    }
    // Raised while the tile still exists, so listeners can read it.
    Collected.Raise();
    Destroy();
}

void CloudReward::MoveToPosition(int pos) {
    if (pos >= 1) {
        // Positions past the last slot share it: 8 becomes min(8, 6) - 1 = 5. The test above keeps
        // out zero and negatives, which would give an index outside the table; such tiles skip the
        // glide but still snap to the panel.
        const engine::Vec2 slot = slots[std::min<size_t>(pos, std::size(slots)) - 1];
        Animate().Append(engine::MoveTo(*this, slot, slotMoveDuration));
    }
    After(snapToPanelDelay, [this] {
        SetOffset({});
        SetParent(rewardsPanel ? *rewardsPanel : engine::Find<LootChest>()->rewardsPanel);
    });
}

} // namespace game
