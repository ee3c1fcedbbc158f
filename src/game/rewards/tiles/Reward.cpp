/*
 * Collects a reward on a tap: CollectReward runs the grant table, then shrinks or destroys the
 * tile, and a purchase is followed by a write of the save. ShowReward is apart from Start so that
 * a subclass can draw the tile without the card sound.
 */
#include "game/rewards/tiles/Reward.h"

#include "game/backend/PlayFabController.h"
#include "game/rewards/RewardLook.h"
#include "game/rewards/tiles/GrantTable.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/DiamondDisplay.h"

namespace game {

void Reward::Start() {
    AudioPlayer::RandomCardFX();
    ShowReward();
}

void Reward::ShowReward() {
    static const engine::OrderedMap<std::string, std::string> frames{
        {"Normal", "common"}, {"Rare", "uncommon"}, {"Epic", "epic"}, {"Legendary", "legendary"}};
    SetReward(frames.value_or(rarity, ""));
}

void Reward::onClick() {
    PlayTapSounds();
    CollectReward();
    if (source == "Purchase") {
        PlayFabController::PFC->SetUserData(false);
    }
}

void Reward::CollectReward() {
    RunGrantTable(rewardType, quantity);
    if (rewardType == "Diamonds") {
        engine::Find<DiamondDisplay>()->AddDiamonds(quantity, "Reward");
    }
    const bool isStack = rewardType == "EpicChest" || rewardType == "LegendaryChest";
    // A stack of 3 shows 2 after the first tap and goes with the third. Other kinds never reach
    // the decrement.
    if (isStack && --quantity > 0) {
        quantityText.SetText(QuantityText(quantity));
    } else {
        Destroy();
    }
}

} // namespace game
