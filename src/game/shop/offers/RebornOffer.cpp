/*
 * Shows one special offer, runs its countdown and passes clicks on to the store. Start opens the
 * offer's time window in the shared state or finds it over, then fills in the contents and the
 * price. Update counts down from there, and OnEnable corrects the count from the stored end time.
 * The card removes itself when it starts after its time, unless it is a last chance, or when the
 * purchase limit is reached.
 */
#include "game/shop/offers/RebornOffer.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/core/Formatting.h"
#include "game/core/GameHandler.h"
#include "game/core/LocalName.h"
#include "game/rewards/ChestInfo.h"
#include "game/rewards/RewardLook.h"
#include "game/rewards/tiles/StoreReward.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shop/IAPManager.h"
#include "platform/Localization.h"

namespace game {

RebornOffer::RebornOffer(MagnorClasses::SpecialOffer offer, MagnorClasses::SpecialOfferState& state,
                         bool isLastChance)
    : Offer(std::move(offer)), OfferState(state), isLastChance(isLastChance) {
    buyButton.Clicked.Subscribe(this, [this] { OnClick(); });
    Chests.Clicked.Subscribe(this,
                             [this] { engine::Find<ChestInfo>()->OpenChestInfo(Offer.ChestType); });
    // A purchase from an earlier run may be validated before the card has ever started.
    OfferState.TimesPurchasedChanged.Subscribe(this, &RebornOffer::CheckValid);
}

void RebornOffer::Start() {
    const engine::DateTime now = engine::DeviceUtcNow();
    // Only the first card of an offer sets the times. Later cards find IsActive or IsExpired in
    // the state and keep the original end, so reopening the game does not restart the clock.
    if (!OfferState.IsActive && !OfferState.IsExpired) {
        OfferState.IsActive = true;
        OfferState.StartTime = now;
        OfferState.EndTime = now.AddSeconds(Offer.TimeLimit);
    }
    timeleft = (OfferState.EndTime - now).TotalSeconds();
    if (timeleft <= 0) {
        OfferState.IsActive = false;
        OfferState.IsExpired = true;
    }
    if (isLastChance) {
        // A last-chance card is expired by nature, so it stays where an ordinary one would be
        // destroyed.
        TimeLeftText.SetText(platform::Translate("LAST CHANCE!"));
    } else if (OfferState.IsExpired) {
        Destroy();
        // Leaves before the contents are built and the price routine is started for a card that is
        // going away.
        return;
    }
    SetOffer();
    IAPManager::instance->StartRoutine(SetPrice());
}

void RebornOffer::OnEnable() {
    // Before the first Start there is no end time to count from. Afterwards this makes up for time
    // that Update, which only adds up frame times, did not see.
    if (OfferState.IsActive) {
        timeleft = (OfferState.EndTime - GameHandler::GH->timeNowUTC).TotalSeconds();
    }
}

void RebornOffer::Update() {
    if (isLastChance) {
        return;
    }
    timeleft = std::max(0.0, timeleft - engine::DeltaTime());
    OfferState.TimeLeft = static_cast<float>(timeleft);
    // The text is set only when the whole second changes. Starting shownSeconds at -1 makes the
    // first frame write it, since the time left is never below 0.
    if (const int seconds = engine::ToInt(timeleft);
        std::exchange(shownSeconds, seconds) != seconds) {
        TimeLeftText.SetText(FormatTimeLeftText(OfferState.TimeLeft, timeleft < 3600));
    }
}

void RebornOffer::SetOffer() {
    SetTrait("high", engine::Trait(Offer.Type == "High"));
    OfferTitle.SetText(LocalName(Offer.DisplayName));
    ValueText.SetText(platform::Translate("Offer Value Tag", {{"value", Offer.ValueTag}}));
    Chests.SetActive(Offer.ContainsChest);
    if (Offer.ContainsChest) {
        Chests.SetSprite(RewardIcon(Offer.ChestType, ""));
        Chests.SetText(QuantityText(Offer.ChestQuantity));
    }
    for (const DisplayRewardModel& line : Offer.Contents) {
        items.Add<StoreReward>("Reward " + line.rewardType)
            .Set(line.rewardType, engine::ParseInt(line.quantity).value_or(0), line.rarity);
    }
}

/// The store manager hosts this, since the card's own routines end whenever the shop closes.
engine::Routine RebornOffer::SetPrice() {
    buyButton.SetText(ScriptLocalization::Loading___());
    while (!IAPManager::instance->Initialized) {
        co_await engine::NextFrame{};
    }
    buyButton.SetText(IAPManager::instance->GetLocalPrice(Offer.CatalogId));
}

void RebornOffer::CheckValid() {
    // One card can sell several times: with MaxPurchases 3 it stays through the first two
    // purchases and goes at the third.
    if (OfferState.TimesPurchased.Get() >= Offer.MaxPurchases) {
        Destroy();
    }
}

void RebornOffer::OnClick() const {
    // Clicks are ignored until the store is ready, while the button still shows its loading text.
    if (IAPManager::instance->Initialized) {
        IAPManager::instance->BuyProductID(Offer.CatalogId);
    }
}

} // namespace game
