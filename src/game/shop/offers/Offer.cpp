/*
 * Fills and runs the card of a tagged offer. Start sets the look by tier, works out the rewards
 * and turns the stored end time into seconds remaining; Update adds the local price once purchases
 * are initialized and counts down. When the time runs out, the card passes its item to the
 * last-chance list and destroys itself. The buy button hands over the reward list that Start
 * built.
 */
#include "game/shop/offers/Offer.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/core/Formatting.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/LocalName.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/RewardLook.h"
#include "game/rewards/tiles/PurchaseReward.h"
#include "game/shop/IAPManager.h"
#include "game/shop/ShopRules.h"
#include "game/shop/offers/OfferContents.h"
#include "game/shop/offers/TaggedOffers.h"
#include "platform/Localization.h"

namespace game {

Offer::Offer(Terms offered) : terms(std::move(offered)) {
    buyButton.Clicked.Subscribe(this, [this] {
        IAPManager::instance->BuyNewOffer(rewardsList, terms.thisCatalogItem.itemId,
                                          terms.isLastChance);
    });
}

void Offer::Start() {
    const std::string& tier = terms.lowHigh;
    const bool showsValue = tier.starts_with("other");
    // "high" and "other1" get the high look and "low" does not; "other2" gets it only as a
    // last-chance card.
    SetTrait("high", engine::Trait(tier != "low" && (terms.isLastChance || tier != "other2")));
    OfferTitle.SetText(LocalName(terms.thisCatalogItem.displayName));
    ValueText.SetActive(showsValue);
    ValueText.SetText(platform::Translate(
        "Offer Value", {{"price", shop::DiamondPrice(engine::ParseInt(terms.value).value_or(0))}}));
    TimeLeftText.SetText(terms.isLastChance ? platform::Translate("Last Chance!") : "");
    Chests.SetActive(!showsValue);
    rewardsList = BuildRewardsList(terms.thisCatalogItem, tier);
    InstantiateRewards();

    auto& store = GlobalVariables::globalVariables();
    // With an end at 12:00 and the time now 11:30, this stores 1800 seconds as text; without a
    // readable end time, an earlier remaining value stays as it is.
    if (const auto set = store.find(NodeName() + "SetTime"); set != store.end()) {
        if (const auto end = engine::DateTime::Parse(set->second)) {
            store[NodeName() + "TimeRemaining"] =
                engine::ToText((*end - GameHandler::GH->timeNowUTC).TotalSeconds());
        }
    }
}

void Offer::InstantiateRewards() {
    int chests = 0;
    for (const DisplayRewardModel& line : rewardsList) {
        // Chests are counted by line and shown together: three such lines give one icon with a
        // quantity of 3.
        if (line.rewardType == "legendary_chest") {
            ++chests;
            continue;
        }
        auto& tile = items.Add<PurchaseReward>("Reward " + line.rewardType);
        tile.Set(line.rewardType, engine::ParseDouble(line.quantity).value_or(0), line.rarity);
        tile.rewardName = LocalName(LootChest::GetRewardName(line.rewardType));
        // A tap would hand over what has not been paid for.
        tile.button.SetInteractable(false);
    }
    Chests.SetSprite(RewardIcon("legendary_chest", ""));
    Chests.SetText(QuantityText(chests));
}

void Offer::Update() {
    if (!priceSet && IAPManager::instance->Initialized) {
        priceSet = true;
        buyButton.SetText(IAPManager::instance->GetLocalPrice(terms.thisCatalogItem.itemId));
    }
    // A last-chance card keeps its text and does not put its item on the list again.
    if (!terms.isLastChance) {
        TimeLeft();
    }
}

void Offer::TimeLeft() {
    auto& store = GlobalVariables::globalVariables();
    const auto stored = store.find(NodeName() + "TimeRemaining");
    // Without an entry there is no countdown, and the card does not expire by itself.
    if (stored == store.end()) {
        return;
    }
    // Text that is no number counts as 0, so the card expires in this same frame.
    const double remainingTime =
        engine::ParseDouble(stored->second).value_or(0) - engine::DeltaTime();
    stored->second = engine::ToText(remainingTime);
    TimeLeftText.SetText(FormatTimeLeftText(static_cast<float>(remainingTime), true));
    if (remainingTime <= 0) {
        engine::Find<TaggedOffers>()->lastChanceList.push_back(terms.thisCatalogItem);
        Destroy();
    }
}

} // namespace game
