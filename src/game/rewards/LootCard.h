#pragma once

#include "engine/ui/Animator.h"
#include "game/rewards/CardRewardProgress.h"
#include "game/rewards/ChestRecords.h"

namespace game {

class LootChestSeq;

/// The main game's name of a reward on a loot card.
std::string LootCardName(const DisplayRewardModel& reward);

/// One slot of an opened chest: a card that lies face down and turns over to show a reward.
class LootCard : public engine::Component {
public:
    explicit LootCard(LootChestSeq& host);

    /// Null empties the slot.
    void SetLoot(const DisplayRewardModel* reward);
    void RevealLoot();
    /// Shows the face at once, whether or not the card has begun to turn.
    void FinishReveal();
    /// Face down.
    void ResetCard();

private:
    void ShowProgress(const DisplayRewardModel& reward);
    engine::Routine Reveal();
    void PlayRevealSFX() const;

    LootChestSeq& Host;
    LootRarity rarity = LootRarity::common;
    /// Counted among the host's cards still turning.
    bool turning = false;

    ui::Animator& CardFlipAnim = Add<ui::Animator>("back");
    ui::Particles& SmokeEffect = Add<ui::Particles>("smoke", "effects/smoke");
    ui::Animator& CardRevealAnim = Add<ui::Animator>("face");
    ui::Text& Name = CardRevealAnim.Add<ui::Text>("Name");
    ui::Text& Quantity = CardRevealAnim.Add<ui::Text>("Quantity");
    ui::Image& Icon = CardRevealAnim.Add<ui::Image>("Icon");
    CardRewardProgress& progress = CardRevealAnim.Add<CardRewardProgress>("progress");
};

} // namespace game
