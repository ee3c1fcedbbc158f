/*
 * Shows one reward on a card that turns from its back to its face. SetLoot fills the face and lays
 * the card down, RevealLoot starts the timed turn, and FinishReveal jumps to its end. Back and
 * face are two animators, of which one is switched off as the other is switched on. The host
 * counts the cards that are turning, so a turn that is announced to it must be reported done once,
 * unless the card is reset.
 */
#include "game/rewards/LootCard.h"

#include "engine/Numbers.h"
#include "game/cards/CardTexts.h"
#include "game/core/Cards.h"
#include "game/core/LocalName.h"
#include "game/core/ResourceRef.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/LootChestSeq.h"
#include "game/rewards/RewardLook.h"
#include "game/shell/AudioPlayer.h"

namespace game {
namespace {

constexpr float flipDelay = 0.12F;
constexpr float CardFlipDuration = 0.25F;
constexpr float smokeDuration = 0.1F;
constexpr float CardRevealDelay = 0.1F;
constexpr float faceTurnDuration = 0.3F;
constexpr int smokePuffs = 4;

} // namespace

std::string LootCardName(const DisplayRewardModel& reward) {
    // The name table has none for the upgrade cards.
    const ResourceInfo* card = ResourceRef::FindBusinessResourceInfoByCatalog(reward.rewardType);
    // Both tables must know the card for its own name to be used; otherwise the general reward
    // name is looked up.
    const CardInfo* info = FindCard(reward.rewardType);
    return card && info ? CardTexts::ShownName(*info, card->DisplayName)
                        : LocalName(LootChest::GetRewardName(reward.rewardType));
}

LootCard::LootCard(LootChestSeq& host) : Host(host) {
    SetView("rewards/LootCard");
    CardFlipAnim.AddState("lying");
    // Lasts 0.35 seconds, the sum of the two waits in Reveal between "flip" and "hide". Change
    // them together, or the trigger comes out of step with the movement.
    CardFlipAnim.AddState("lifting", CardFlipDuration + smokeDuration);
    CardFlipAnim.AddState("turning", CardRevealDelay);
    CardFlipAnim.AddTransition({"lying", "lifting", "flip", {}});
    CardFlipAnim.AddTransition({"lifting", "turning", "hide", {}});
    CardRevealAnim.AddState("turning", faceTurnDuration, {{0, [this] { PlayRevealSFX(); }}});
    CardRevealAnim.SetActive(false);
}

void LootCard::SetLoot(const DisplayRewardModel* reward) {
    // Comes before the null check, so that a slot emptied for a new page also stops its old turn.
    ResetCard();
    SetActive(reward != nullptr);
    if (!reward) {
        return;
    }
    ShowProgress(*reward);
    // A word outside the four counts as common. This value only picks the sound, while the trait
    // below gets the word as it was stored.
    rarity = RarityOf(reward->rarity).value_or(LootRarity::common);
    SetTrait("rarity", reward->rarity);
    SetTrait("badge", EffectBadge(reward->rewardType));
    Name.SetText(Host.host().rewardName(*reward));
    Quantity.SetText(QuantityText(engine::ParseDouble(reward->quantity).value_or(0)));
    Icon.SetSprite(Host.host().rewardIcon(*reward));
}

void LootCard::ShowProgress(const DisplayRewardModel& reward) {
    const CardInfo* card = FindCard(reward.rewardType);
    if (!card || !Host.host().cardCount) {
        progress.SetActive(false);
        return;
    }
    const auto held = Host.InventoryCache.find(card->id);
    if (held == Host.InventoryCache.end()) {
        engine::LogError("Loot card couldn't find inventory for " + card->id);
        progress.Show(*card, 0);
    } else {
        // Adds this reward to the cached count: 5 held and a quantity of "3" show 8. The cache
        // must therefore still hold the count from before the chest.
        progress.Show(*card, held->second + engine::ParseInt(reward.quantity).value_or(0));
    }
}

void LootCard::ResetCard() {
    StopAllRoutines();
    // The host counts its turning cards afresh for each page.
    turning = false;
    // A trigger that was set but not yet used would turn the card as soon as it lies down again.
    CardFlipAnim.ResetTrigger("flip");
    CardFlipAnim.ResetTrigger("hide");
    CardFlipAnim.Play("lying");
    CardFlipAnim.SetActive(true);
    CardRevealAnim.SetActive(false);
}

void LootCard::RevealLoot() {
    if (IsActive()) {
        ResetCard();
        StartRoutine(Reveal());
    }
}

void LootCard::FinishReveal() {
    if (!IsActive() || CardRevealAnim.IsActiveSelf()) {
        return;
    }
    // The routine is stopped first, so that it cannot report the same card a second time.
    StopAllRoutines();
    // Only a card whose turn was announced is reported, which keeps the host's count balanced for
    // a card that had not begun.
    if (std::exchange(turning, false)) {
        Host.CardsDoneReveal();
    }
    CardFlipAnim.SetActive(false);
    CardRevealAnim.SetActive(true);
}

// The waits add up to 0.57 seconds from the call to the face. The puffs come at the end of the
// lift, shortly before the back is hidden.
engine::Routine LootCard::Reveal() {
    Host.AddToCardsToReveal();
    turning = true;
    co_await engine::Seconds{flipDelay};
    CardFlipAnim.SetTrigger("flip");
    co_await engine::Seconds{CardFlipDuration};
    SmokeEffect.Emit(smokePuffs);
    co_await engine::Seconds{smokeDuration};
    CardFlipAnim.SetTrigger("hide");
    co_await engine::Seconds{CardRevealDelay};
    CardFlipAnim.SetActive(false);
    CardRevealAnim.SetActive(true);
    // Cleared before the host is told, so that a FinishReveal called in response does not report
    // the card again.
    turning = false;
    Host.CardsDoneReveal();
}

void LootCard::PlayRevealSFX() const {
    // Epic has its own sound, common and uncommon share the click, and a legendary card plays
    // nothing here.
    if (rarity == LootRarity::epic) {
        AudioPlayer::UpgradeExtraFX();
    } else if (rarity != LootRarity::legendary) {
        AudioPlayer::standardClickFX();
    }
}

} // namespace game
