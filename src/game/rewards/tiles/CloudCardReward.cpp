/*
 * Shows a granted card under its class name, with its progress counted as if the grant were
 * already in the wallet: 7 held and 3 granted show as 10.
 */
#include "game/rewards/tiles/CloudCardReward.h"

#include "game/core/Inventory.h"
#include "game/rewards/CardRewardProgress.h"
#include "game/rewards/RewardLook.h"
#include "game/shell/AudioPlayer.h"

namespace game {

CloudCardReward::CloudCardReward() : progress(button.Add<CardRewardProgress>("progress")) {}

void CloudCardReward::Start() {
    AudioPlayer::RandomCardFX();
    SetReward(rarity);
    if (const CardInfo* card = FindCard(rewardType)) {
        nameText.SetText(CardClassName(rewardType));
        progress.Show(*card, engine::Find<Inventory>()->CardCount(rewardType) + quantity);
    }
}

// Replaces the base rule instead of adding to it, so "blueprints_chest" does open from this tile.
bool CloudCardReward::Opens(std::string_view chestId) const {
    return chestId != "diamond_chest";
}

} // namespace game
