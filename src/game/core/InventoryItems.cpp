/*
 * Handles the items bought with diamonds: time travels and random card packs. Each purchase clears
 * inventoryRetrieved, calls the backend and then has the gateway read the inventory again, whether
 * the purchase succeeded or failed. A time travel is spent by consuming one unit of its stack, and
 * its effects follow only after the backend confirms. A card pack takes two calls, the purchase
 * and then a cloud function that draws the cards.
 */
#include "game/backend/PlayFabController.h"
#include "game/core/Inventory.h"
#include "game/core/PlayerSave.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

constexpr const char* diamonds = "DM";
constexpr const char* drawFunction = "GetRandomBuildingUpgrades";

PlayFabController& Gateway() {
    return *PlayFabController::PFC;
}

std::string CatalogVersion() {
    return Gateway().CatalogVer;
}

// Matches by containment, so an item id may carry extra text around the stock's id.
bool IsOfKind(const std::string& itemId, const TimeTravelStock& stock) {
    return itemId.find(stock.itemId) != std::string::npos;
}

// Only 1, 4 and 8 have a pack; any other number gives an empty id.
std::string PackId(int number) {
    const engine::OrderedMap<int, std::string> packs{
        {1, "cardRandomOne"}, {4, "cardRandomFour"}, {8, "cardRandomEight"}};
    return packs.value_or(number, "");
}

// The part of the draw function's answer that is read here: the ids of the drawn cards.
struct DrawnCards {
    std::vector<std::string> Cards;

    ENGINE_RECORD(DrawnCards, Cards);
};

} // namespace

// Finds the stock by its hours and turns the position into an index. For unknown hours the index
// equals the size, which at() rejects with an exception.
const TimeTravelStock& Inventory::TimeTravelOf(int hours) const {
    return timeTravels.at(std::ranges::find(timeTravels, hours, &TimeTravelStock::hours) -
                          timeTravels.begin());
}

void Inventory::FillTimeTravels() {
    for (TimeTravelStock& stock : timeTravels) {
        // Cleared before the search, so a stock whose last item was used up does not keep its old
        // units and instance id.
        stock.units = 0;
        stock.instanceId = "";
        for (const platform::ItemInstance& item : playerInventory) {
            if (IsOfKind(item.itemId, stock)) {
                stock.units = item.remainingUses;
                stock.instanceId = item.instanceId;
            }
        }
    }
}

void Inventory::GetItemPrices() {
    platform::Backend().GetCatalog(
        this, CatalogVersion(),
        [this](const platform::CatalogResult& result) {
            for (const platform::CatalogItem& item : result.catalog) {
                for (TimeTravelStock& stock : timeTravels) {
                    if (IsOfKind(item.itemId, stock)) {
                        // A catalog item without a diamond price leaves the stock's present price
                        // in place.
                        stock.price = item.Price(diamonds).value_or(stock.price);
                    }
                }
            }
        },
        [](const platform::BackendError& error) {
            Gateway().Log(LogPriority::Critial, "Failed to retrieve catalog." + error.Report());
        });
}

void Inventory::PurchaseTimeTravel(int hours) {
    const TimeTravelStock& stock = TimeTravelOf(hours);
    // Cleared before the request goes out, so the inventory counts as outdated while the purchase
    // is pending.
    inventoryRetrieved = false;
    platform::Backend().PurchaseItem(
        this, {CatalogVersion(), stock.itemId, diamonds, stock.price},
        [](const platform::PurchaseResult&) { Gateway().GetPlayerInventory(); },
        [this](const platform::BackendError&) { RecoverFromFailedPurchase(); });
}

// Shared by both kinds of purchase. The event is raised at once, ahead of the answer to the new
// read.
void Inventory::RecoverFromFailedPurchase() {
    Gateway().InventoryRetrieved.Raise();
    // Only a read lets the spend buttons work again.
    Gateway().GetPlayerInventory();
}

void Inventory::UseTimeTravel(int timeTravelType) {
    // The id is optional: without one there is nothing to consume, so the failure event is raised
    // and no backend call is made.
    const std::optional<std::string>& stack = TimeTravelOf(timeTravelType).instanceId;
    if (!stack) {
        TimeTravelFailed.Raise();
        return;
    }
    platform::Backend().ConsumeItem(
        this, *stack, 1,
        [this, timeTravelType](const platform::ConsumeResult&) {
            FinishTimeTravel(timeTravelType);
        },
        [this](const platform::BackendError& error) {
            Gateway().Log(LogPriority::Low, "Time Travel not Available. " + error.DetailsText());
            TimeTravelFailed.Raise();
        });
}

// Runs only after the backend has consumed the unit, so a refused time travel changes no counter
// and grants no time.
void Inventory::FinishTimeTravel(int hours) {
    ++Save().DailyTimeTravelsUsed;
    Gateway().GetPlayerInventory();
    // The event takes seconds while the report further down takes minutes: 2 hours are sent as
    // 7200 here and as 120 there.
    TimeTravelConsumed.Raise(hours * 3600);
    RefreshInventory(true);
    Gateway().Log(LogPriority::Low, fmt::format("{}h Time TravelConsumed", hours));
    Gateway().TimeTravelEvent(fmt::format("{}h", hours), hours * 60);
    ++Save().TimeTravelsUsed;
    Save().TimeTravelHours += hours;
}

void Inventory::PurchaseRandomRandomCard(int number, int shownPrice) {
    inventoryRetrieved = false;
    const std::string pack = PackId(number);
    // The gateway's own request for the pack takes precedence; the price shown to the player is
    // used only when the gateway has none.
    const platform::PurchaseRequest request = Gateway().GetPurchaseRequestByID(pack).value_or(
        platform::PurchaseRequest{CatalogVersion(), pack, diamonds, shownPrice});
    platform::Backend().PurchaseItem(
        this, request,
        [this, pack, number](const platform::PurchaseResult&) {
            Gateway().Log(LogPriority::Low,
                          "Successfully purchased " + pack + " Executing Cloudscript");
            CardPackPurchased.Raise();
            // Drawing waits for the successful purchase, since the draw is sent with isPurchase
            // set. A failed purchase never reaches this step, so it raises neither
            // CardPackPurchased nor CardPackSettled.
            DrawRandomCards(number);
        },
        [this](const platform::BackendError& error) {
            Gateway().Log(LogPriority::Critial, error.message);
            RecoverFromFailedPurchase();
        });
}

// Raises RandomCardDrawn once per card, then CardPackSettled. The failure path raises
// CardPackSettled too, so a listener waiting for the end of the draw is released either way.
void Inventory::DrawRandomCards(int number) {
    platform::Backend().ExecuteFunction(
        this, drawFunction, {{"number", number}, {"odds", false}, {"isPurchase", true}},
        [this](const platform::FunctionResult& answer) {
            // An answer that cannot be parsed counts as a draw without cards: no card event is
            // raised, but the pack still settles and the inventory is read.
            const auto drawn =
                engine::TryFromJson<DrawnCards>(answer.result).value_or(DrawnCards{});
            for (const std::string& card : drawn.Cards) {
                RandomCardDrawn.Raise(card);
            }
            CardPackSettled.Raise();
            Gateway().GetPlayerInventory();
        },
        [this](const platform::BackendError& error) {
            ReportFailure(drawFunction, error);
            CardPackSettled.Raise();
            Gateway().Log(LogPriority::Critial, error.Report());
            Gateway().GetPlayerInventory();
        });
}

} // namespace game
