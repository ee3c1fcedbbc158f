/*
 * Shows an event offer as a card and lets bought rewards be taken from their tiles. The card fills
 * itself at the start, shows the store price once the store is ready, and destroys itself if the
 * player's level or purchases rule it out. Its reward tiles are display pieces that cannot be
 * tapped. An active tile can be taken once: a chest tile refreshes the inventory, finds an
 * instance that no other tile has used and passes it to the chest service.
 */
#include "game/event/features/shop/EventOffer.h"

#include "engine/Log.h"
#include "game/backend/PlayFabController.h"
#include "game/core/LocalName.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/features/chests/EventChestLook.h"
#include "game/event/features/chests/EventChestService.h"
#include "game/rewards/ChestRecords.h"
#include "game/rewards/RewardLook.h"
#include "game/shell/AudioPlayer.h"
#include "game/shop/IAPManager.h"
#include "platform/Localization.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

/// The chest instances that tiles of this run have handed to the chest service.
std::set<std::string>& ChestsTaken() {
    // Static, so it outlives the tiles, which destroy themselves when tapped.
    static std::set<std::string> taken;
    return taken;
}

/// The server granted the offer's chests into the inventory; each tile opens one of them.
void OpenOwnedChest(const std::string& chestId) {
    for (const platform::ItemInstance& item : PlayFabController::PFC->playerInventory) {
        // `insert` reports true just for an instance not seen before. With two chests of the same
        // id, the first tile takes one instance and the second tile skips it and takes the other.
        if (item.itemId == chestId && ChestsTaken().insert(item.instanceId).second) {
            GrantEventChest(chestId, {.isPurchase = true, .container = item.instanceId});
            return;
        }
    }
    engine::LogError("UNABLE TO FIND CHEST FOR OFFER: " + chestId);
}

} // namespace

void EventPurchaseReward::onClick() {
    // The exchange makes the tile one-shot: a second tap finds it inactive and cannot open another
    // chest.
    if (!std::exchange(isActive, false)) {
        return;
    }
    PlayTapSounds();
    if (IsChestId(rewardType)) {
        // Copied because the tile is destroyed below, possibly before the inventory has been read;
        // the callback must not touch the tile.
        const std::string chestId = rewardType;
        // The grant may be newer than the last read of the inventory.
        EventGameHandler::eGameHandler->eInventory->RefreshInventory(
            [chestId] { OpenOwnedChest(chestId); });
    }
    Destroy();
}

EventOffer::EventOffer(EventShop::EventOfferData data) : offer(std::move(data)) {
    buyButton.Clicked.Subscribe(this, &EventOffer::OnClick);
}

void EventOffer::Start() {
    OfferTitle.SetText(LocalName(offer.DisplayName));
    ValueText.SetText(platform::Translate("Event Offer Value", {{"value", offer.ValueTag}}));
    TimeLeftText.SetText("");
    SetTrait("high", engine::Trait(offer.ContainsChest));
    Chests.SetActive(offer.ContainsChest);
    if (offer.ContainsChest) {
        Chests.SetSprite(EventChestLook::ItemPicture(offer.ChestType));
        Chests.SetText(QuantityText(offer.ChestQuantity));
        Chests.SetInteractable(false);
    }
    for (const DisplayRewardModel& line : offer.Contents) {
        auto& tile = items.Add<EventPurchaseReward>("Reward " + line.rewardType);
        // `std::stod` throws on empty text, so an empty quantity is read as 0.
        tile.Set(line.rewardType, std::stod(line.quantity.empty() ? "0" : line.quantity),
                 line.rarity);
        // What has not been paid for is only shown: a tap would hand it over.
        tile.button.SetInteractable(false);
    }
    buyButton.SetText(platform::Translate("Loading..."));
    CheckValid();
}

void EventOffer::Update() {
    // `priceSet` limits this to one price lookup, made in the first frame in which the store is
    // ready.
    if (!priceSet && IAPManager::instance->Initialized) {
        priceSet = true;
        buyButton.SetText(IAPManager::instance->GetLocalPrice(offer.ItemId));
    }
}

void EventOffer::CheckValid() {
    const EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
    // The top level is included: with a `MaxLevel` of 10 the card stays at level 10 and goes at
    // level 11.
    if (offer.MaxLevel < save.PlayerLevel) {
        Destroy();
    } else if (std::ranges::count(save.Purchases, offer.ItemId) > 0) {
        engine::Log("Event Offer - Already purchased, destroying.");
        Destroy();
    }
}

void EventOffer::OnClick() {
    // Taps before the store is ready are ignored; the button still reads "Loading..." then.
    if (IAPManager::instance->Initialized) {
        AudioPlayer::standardClickFX();
        IAPManager::instance->BuyProductID(offer.ItemId);
    }
}

} // namespace game
