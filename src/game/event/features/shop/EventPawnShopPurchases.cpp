/*
 * Sells the event's goods for diamonds and books each answered purchase once. A tile click hands
 * the confirmation a callback that ends in CloudPurchaseWithDiamonds, which adds the purchase to
 * the pending list in the event save and calls Send. The backend's answer reaches Deliver, which
 * takes the entry off that list and books what was bought, while an error makes Send try again
 * after a pause. The receipt id ties answer, pending entry and retries together, and ResendPending
 * replays whatever the save still holds. A time travel already in stock skips the purchase and
 * opens the panel for using it.
 */
#include "engine/Log.h"
#include "game/backend/PlayFabController.h"
#include "game/core/LocalName.h"
#include "game/core/MoneyFormat.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventTimeTravel.h"
#include "game/event/core/EventWorkers.h"
#include "game/event/features/chests/EventChestLook.h"
#include "game/event/features/chests/EventChestService.h"
#include "game/event/features/shop/EventPawnShop.h"
#include "game/rewards/ChestRecords.h"
#include "game/rewards/ReceiptId.h"
#include "game/rewards/RewardLook.h"
#include "game/shop/PurchaseConfirm.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShopRules.h"
#include "game/shop/TimeTravelUsePanel.h"
#include "platform/Localization.h"

#include <fmt/format.h>

namespace game {
namespace {

using EventShop::PendingPurchase;

/// A lost answer is asked again this often before the purchase waits for the next start.
constexpr int mostSends = 4;
// Counted from the moment an error arrives, not from the send, so four sends have at most three of
// these waits between them.
constexpr double secondsBetweenSends = 3;

EventGameHandler& Root() {
    return *EventGameHandler::eGameHandler;
}

// Deliver accepts only a Status of 1, so a result left at the default 0 counts as refused.
struct ShopPurchaseResult {
    int Status = 0;
    std::string Message;
    int Cash = 0;
    std::vector<platform::ItemInstance> Items;

    ENGINE_RECORD(ShopPurchaseResult, Status, Message, Cash, Items);
};

} // namespace

// The tile's spinner doubles as its lock: while it is active, a purchase of that tile is under way
// and another click does nothing. It goes on before the confirmation opens, so the lock already
// holds while the player decides.
void EventPawnShop::AskToBuy(DiamondPurchase purchase, engine::Node& spinner) {
    if (IsPopupOpen() || spinner.IsActiveSelf()) {
        return;
    }
    spinner.SetActive(true);
    confirmation.OpenPurchaseConfirm(std::move(purchase));
}

void EventPawnShop::OnCashClick(size_t size) {
    static constexpr const char* names[]{"Stack of Cash", "Pile of Cash", "Mega Cash"};
    // A copy, because the callback runs only after the player confirms: restocking the shelf in
    // between must not change the item or price that was shown. `size` also indexes the names and
    // the tiles, so all three must keep the same order.
    const EventShop::CashBundle bundle = shownCash[size];
    AskToBuy({bundle.itemId, bundle.cost, LocalName(names[size]), QuantityText(bundle.cash),
              EventChestLook::ItemPicture(bundle.itemId),
              [this, bundle] { CloudPurchaseWithDiamonds(bundle.itemId, bundle.cost); }},
             cashTiles[size]->loading);
}

void EventPawnShop::OnChestClick(size_t slot) {
    // The tile's node name is the catalog item id, so renaming chest tiles would break both the
    // price lookup and the purchase.
    const std::string id = chestTiles[slot]->NodeName();
    const int price = EventShop::DiamondPriceOf(eventCatalog, id);
    AskToBuy({id, price, ChestName(id), "x1", EventChestLook::ItemPicture(id),
              [this, id, price] { CloudPurchaseWithDiamonds(id, price); }},
             chestTiles[slot]->loading);
}

EventPawnShop::TimeTravelStock& EventPawnShop::StockOf(size_t kind) {
    // An index past the last of the three kinds throws std::out_of_range instead of reading beyond
    // the array.
    return timeTravels.at(kind);
}

void EventPawnShop::OnTimeTravelClick(size_t kind) {
    const TimeTravelStock& stock = StockOf(kind);
    const int hours = stock.hours;
    const std::string id = stock.itemId;
    // With nothing in stock the click buys one; otherwise it offers to use one that the player
    // already owns.
    if (stock.units <= 0) {
        AskToBuy({id, stock.price, TimeTravelUsePanel::Name(hours), "x1",
                  EventChestLook::ItemPicture(id),
                  [this, id, price = stock.price] { CloudPurchaseWithDiamonds(id, price); }},
                 timeTravelTiles[kind]->loading);
    } else if (!IsPopupOpen()) {
        // Hours times 3600 gives seconds, so a totalWPS of 2 over 4 hours projects 28,800 workers.
        const double workers = Root().eWorkers->totalWPS * hours * 3600.0;
        timeTravelUsePanel.Open(
            hours, id,
            platform::Translate("Event Time Travel Projection",
                                {{"workers", MoneyFormat::FormatNumber(workers)}}));
    }
}

void EventPawnShop::OnTimeTravelUseConfirm() {
    timeTravelUsePanel.SetEnabled(false);
    ClosePawnShop();
    // Hours() is read after the panel was disabled, so the panel has to keep its value while it is
    // closed.
    Root().eTimeTravel->OnTimeTravel(timeTravelUsePanel.Hours());
}

std::vector<PendingPurchase> EventPawnShop::Pending() const {
    const auto& variables = Root().eventPlayerSave->RuntimeVariables;
    const auto found = variables.find(EventShop::pendingKey);
    if (found == variables.end()) {
        return {};
    }
    // A missing key and a text that doesn't parse both give an empty list. The result is a copy,
    // so a change to it counts only once SetPending has written it back.
    return engine::TryFromJsonText<std::vector<PendingPurchase>>(found->second)
        .value_or(std::vector<PendingPurchase>{});
}

// Changes the save in memory only; the caller has to follow with SetUserEventData. An empty list
// removes the key rather than storing an empty text.
void EventPawnShop::SetPending(const std::vector<PendingPurchase>& pending) {
    auto& variables = Root().eventPlayerSave->RuntimeVariables;
    if (pending.empty()) {
        variables.erase(EventShop::pendingKey);
    } else {
        variables[EventShop::pendingKey] = engine::ToJsonText(pending);
    }
}

/// The purchase is written into the event save before it is sent, and both go out in this order,
/// so a purchase whose answer never comes is sent again at the next start under the same receipt.
void EventPawnShop::CloudPurchaseWithDiamonds(const std::string& itemId, int price) {
    // The catalog version is kept with the purchase, so a resend at a later start still names the
    // catalog in which the price was shown.
    const PendingPurchase purchase{NewReceiptId(), catalogVersion, itemId, price};
    std::vector<PendingPurchase> pending = Pending();
    pending.push_back(purchase);
    SetPending(pending);
    Root().SetUserEventData("EventPawnShop");
    Send(purchase);
}

// Both callbacks hold their own copy of the purchase, since they run after the caller's object,
// such as the loop element in ResendPending, is gone. An error leaves the pending entry alone;
// only Deliver removes it.
void EventPawnShop::Send(const PendingPurchase& purchase) {
    PlayFabController::PFC->CallFunction(
        this, "EventShopPurchase",
        {{"catalogVersion", purchase.catalogVersion},
         {"itemId", purchase.itemId},
         {"price", purchase.price},
         {"receiptId", purchase.receiptId}},
        [this, purchase](const platform::FunctionResult& answer) {
            Deliver(purchase, answer.result);
        },
        [this, purchase](const platform::BackendError& error) {
            PSPurchaseReturned.Raise();
            // The purchase may have gone through and only its answer been lost.
            Root().eInventory->RefreshInventory();
            PlayFabController::PFC->Log(
                LogPriority::Mid, fmt::format("Purchase error code: {}. Details: {} Message: ${}",
                                              error.status, error.DetailsText(), error.message));
            // Sent again a few times; after that the save keeps it for the next start.
            if (std::ranges::count(retrying, purchase.receiptId) + 1 < mostSends) {
                // One entry is added per retry. The first failure finds 0 entries and 0 + 1 < 4
                // allows another send; the fourth finds 3, and 3 + 1 is no longer below 4, so the
                // sending stops.
                retrying.push_back(purchase.receiptId);
                After(secondsBetweenSends, [this, purchase] { Send(purchase); });
            }
        });
}

/// Books an answered purchase once: it leaves the pending list in the same save that holds what it
/// brought.
void EventPawnShop::Deliver(const PendingPurchase& purchase, const engine::Json& answer) {
    std::vector<PendingPurchase> pending = Pending();
    const auto entry = std::ranges::find(pending, purchase.receiptId, &PendingPurchase::receiptId);
    // A retry can bring a second answer for the same receipt. The first one removed the entry, so
    // the second ends here before anything is booked again.
    if (entry == pending.end()) {
        return;
    }
    // Removed before the status is looked at, so a refusal is final too and isn't sent again at
    // the next start.
    pending.erase(entry);
    SetPending(pending);
    std::erase(retrying, purchase.receiptId);
    PSPurchaseReturned.Raise();

    const auto result = engine::TryFromJson<ShopPurchaseResult>(answer);
    if (!result || result->Status != 1) {
        engine::LogError("The event shop's purchase of " + purchase.itemId +
                         " was refused: " + (result ? result->Message : engine::DumpJson(answer)));
        // Saves the shortened list, and nothing is added to DiamondsSpent for a refused purchase.
        Root().SetUserEventData("EventPawnShop");
        Root().eInventory->RefreshInventory();
        return;
    }
    EventPlayerSave& save = *Root().eventPlayerSave;
    save.DiamondsSpent += purchase.price;
    PlayFabController::PFC->DiamondsSpentEvent(purchase.price, purchase.itemId);
    if (result->Cash > 0) {
        ClosePawnShop();
        Root().eInventory->AddCash(result->Cash);
    }
    // Has to come after the changes to DiamondsSpent and the cash, so that they go out together
    // with the shortened pending list. Saving earlier could drop the purchase from the list
    // without recording what it brought.
    Root().SetUserEventData("EventPawnShop");
    // Only chests need a step of their own, opened by their instance id; other items just show up
    // through the inventory refresh below.
    for (const platform::ItemInstance& item : result->Items) {
        if (IsChestId(item.itemId)) {
            ClosePawnShop();
            GrantEventChest(item.itemId, {.isPurchase = true, .container = item.instanceId});
        }
    }
    Root().eInventory->RefreshInventory();
}

void EventPawnShop::ResendPending() {
    // Pending() returns a copy, so the loop stays valid even if the stored list changes while it
    // runs.
    for (const PendingPurchase& purchase : Pending()) {
        Send(purchase);
    }
}

} // namespace game
