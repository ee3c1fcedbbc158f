/*
 * Gives the reward tiles their view, button and drawing. Set only stores the fields; the tile is
 * drawn when the subclass's Start calls SetReward, so the fields must be filled in before that.
 */
#include "game/rewards/tiles/RewardTile.h"

#include "game/core/MoneyFormat.h"
#include "game/core/TextCase.h"
#include "game/rewards/ChestRecords.h"
#include "game/rewards/RewardLook.h"
#include "game/shell/AudioPlayer.h"

namespace game {

RewardTile::RewardTile() {
    SetView("rewards/RewardTile");
    button.Clicked.Subscribe(this, &RewardTile::onClick);
}

void RewardTile::Set(std::string type, double amount, std::string rarityWord) {
    rewardType = std::move(type);
    quantity = amount;
    rarity = std::move(rarityWord);
}

void RewardTile::SetReward(const std::string& frame) {
    // A word that RarityOf doesn't know clears the trait.
    SetTrait("rarity", RarityOf(frame) ? frame : "");
    if (!rewardName.empty()) {
        nameText.SetText(rewardName);
    }
    if (quantity != 0) {
        quantityText.SetText(QuantityText(quantity));
    }
    // A picture chosen before this call is kept, which SpinReward and StoreReward rely on.
    if (rewardIcon.Sprite().empty()) {
        rewardIcon.SetSprite(RewardIcon(rewardType, frame));
    }
    SetTrait("badge", EffectBadge(rewardType));
}

void RewardTile::PlayTapSounds() const {
    AudioPlayer::standardClickFX();
    if (EqualsIgnoringCase(rewardType, "workers")) {
        AudioPlayer::VuvadFX();
    }
}

} // namespace game
