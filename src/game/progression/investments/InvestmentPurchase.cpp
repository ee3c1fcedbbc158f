/*
 * Takes an investment from the press of its purchase button to the purchase that the backend has
 * accepted. PurchaseCatalogInvestment picks the route: the store for the Diamond Mine, a
 * confirmation when the funds suffice, or a popup when they don't.
 * CatalogInvestmentPurchaseConfirmed then sends the request, and OnPurchased books the spending.
 * The flag `purchasing` spans the request, and PrePurchaseSet reads it to block the button. The
 * mine's price comes from the store, so SetPriceRoutine waits for that and hands the reading over
 * through `rmPriceDue`.
 */
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/production/NotEnoughCashPopup.h"
#include "game/progression/investments/Investment.h"
#include "game/progression/investments/InvestmentFace.h"
#include "game/progression/investments/InvestmentsHandler.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shop/IAPManager.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

namespace rules = InvestmentRules;
using MoneyFormat::FormatNumber;

/// For the last catalog item that bears the investment's name.
platform::PurchaseRequest RequestFor(const rules::Data& data) {
    const PlayFabController& gateway = *PlayFabController::PFC;
    const auto& items = gateway.CatalogItems();
    const auto item = std::ranges::find(items.rbegin(), items.rend(), data.DisplayName,
                                        &platform::CatalogItem::displayName);
    // Without a match the id stays empty and the lookup below still runs with it.
    const std::string itemId = item == items.rend() ? "" : item->itemId;
    const std::string& version = gateway.CatalogVer.empty()
                                     ? gateway._CatalogSettings->DefaultCatalogVer
                                     : gateway.CatalogVer;
    // The gateway's own request wins. The fallback takes price and currency from the investment's
    // definition, so there is a request to send, and to report on, in either case.
    return gateway.GetPurchaseRequestByID(itemId).value_or(
        platform::PurchaseRequest{version, itemId, data.PurchaseType, data.PurchasePrice});
}

// Log and Discord get the same text. The catalog size is read when the failure arrives, not when
// the request was sent.
void ReportFailure(const platform::PurchaseRequest& request, const platform::BackendError& error) {
    const std::string message = fmt::format(
        "Investment purchase error: {}\nCode: {}\nDetails:{}\nMessage:{}\nParams ItemID: {} "
        "Price:{} Currency: {} CatalogVer:{} CatalogItems: {}",
        error.code, error.status, error.DetailsText(), error.message, request.itemId, request.price,
        request.currency, request.catalogVersion, PlayFabController::PFC->CatalogItems().size());
    engine::LogError(message);
    PlayFabController::PFC->SendErrorToDiscord("PurchaseCatalogInvestment: " + message,
                                               "Investment");
}

} // namespace

// Every purchase type but "DM" is measured in cash, which says nothing about a real-money price.
// Callers therefore test IsDiamondMine() before they compare this with a price.
double Investment::Funds() const {
    const Inventory& wallet = *engine::Find<Inventory>();
    return InvestmentData.PurchaseType == "DM" ? wallet.Diamonds.Get() : wallet.Cash.Get();
}

// The order of the tests matters: the mine has to leave before Funds() is asked. Funds equal to
// the price are enough, so with a price of 500 a balance of 500 leads to the confirmation and 499
// to a popup.
void Investment::PurchaseCatalogInvestment() {
    if (IsDiamondMine()) {
        engine::Find<IAPManager>()->BuyProductID(std::string(rules::diamondMineProduct));
    } else if (Funds() >= InvestmentData.PurchasePrice) {
        engine::Find<InvestmentsHandler>()->OpenInvestmentConfirm(*this);
    } else if (InvestmentData.PurchaseType == "DM") {
        engine::Find<NotEnoughCashPopup>()->DiamondsWanted.Raise();
    } else {
        // The popup gets the shortfall, not the price: 500 wanted and 320 in cash passes 180.
        engine::Find<NotEnoughCashPopup>()->OpenNotEnoughCash(InvestmentData.PurchasePrice -
                                                              Funds());
    }
}

void Investment::CatalogInvestmentPurchaseConfirmed() {
    PlayFabController::PFC->Log(LogPriority::Low,
                                "Investment - Purchase Catalog Investment Called");
    // Raised and drawn before the request leaves, because PrePurchaseSet disables the button while
    // it is set. Otherwise a second press could start another purchase while this one is pending.
    purchasing = true;
    SetVisuals();
    const platform::PurchaseRequest request = RequestFor(InvestmentData);
    // Both callbacks hold their own copy of the request, so what they book or report is what was
    // sent, even if the catalog changes in the meantime.
    platform::Backend().PurchaseItem(
        this, request,
        [this, request](const platform::PurchaseResult&) {
            OnPurchased(request.itemId, request.currency);
        },
        [this, request](const platform::BackendError& error) {
            // A failure has to lower the flag as well, or the button would stay disabled and the
            // player could not try again.
            purchasing = false;
            SetVisuals();
            ReportFailure(request, error);
        });
}

// The state is not set to owned here. InvestmentRules::Evaluate does that once it is told that the
// player holds the item, which is why the inventory is fetched again.
void Investment::OnPurchased(const std::string& itemId, const std::string& currency) {
    PlayFabController& gateway = *PlayFabController::PFC;
    gateway.Log(LogPriority::Low, "Investment purchase successful.");
    purchasing = false;
    gateway.GetPlayerInventory();
    // Diamonds are recorded as an event, while cash adds the price to the networth. A purchase in
    // another currency does neither.
    if (currency == "DM") {
        gateway.DiamondsSpentEvent(InvestmentData.PurchasePrice, itemId);
    } else if (currency == "CS") {
        AddNetworth(InvestmentData.PurchasePrice);
    }
    ++GameHandler::GH->PlayerSave->InvestmentsOwned;
}

// The server does the adding. A failure is reported but not retried, and the purchase stands
// regardless.
void Investment::AddNetworth(double amount) {
    PlayFabController::PFC->CallFunction(
        this, "AddNetworth", {{"amount", amount}},
        [](const auto&) { PlayFabController::PFC->Log(LogPriority::Low, "Updated NW"); },
        [](const platform::BackendError& error) {
            PlayFabController::PFC->SendErrorToDiscord(FormatFunctionError(error), "AddNetworth");
        });
}

engine::Routine Investment::SetPriceRoutine() {
    const auto& store = engine::Find<IAPManager>();
    // Checks once per frame with no time limit, so `rmPurchasePrice` keeps its earlier value until
    // the store is ready.
    while (!store->Initialized) {
        co_await engine::NextFrame{};
    }
    // A product that the store lacks is reported now, as the store becomes ready.
    if (store->HasLocalPrice(std::string(rules::diamondMineProduct))) {
        // Leaves the reading to the next PrePurchaseSet of the mine, which lowers the flag as it
        // reads, so the price is fetched once.
        rmPriceDue = true;
    } else {
        rmPurchasePrice = store->GetLocalPrice(std::string(rules::diamondMineProduct));
    }
}

void Investment::PrePurchaseSet() {
    const rules::Data& data = InvestmentData;
    // The mine counts as affordable because the wallet cannot tell whether real money is at hand.
    const bool isAffordable = IsDiamondMine() || Funds() >= data.PurchasePrice;
    // Missing funds change only the look of the button. It has to stay pressable, since the press
    // is what opens the popup for the shortfall.
    face->purchaseButton.SetInteractable(!purchasing);
    face->purchaseButton.SetTrait("affordable", engine::Trait(isAffordable));
    if (IsDiamondMine()) {
        face->offerText.SetText(
            fmt::format("<sprite=1>{} {}", data.RMPerTick, ScriptLocalization::per_hour()));
        if (std::exchange(rmPriceDue, false)) {
            rmPurchasePrice =
                engine::Find<IAPManager>()->GetLocalPrice(std::string(rules::diamondMineProduct));
        }
        face->purchaseButton.SetText(rmPurchasePrice);
        return;
    }
    // The bonus texts number their sprites for this sheet, so it is chosen before any of the texts
    // below is set.
    face->offerText.SetSpriteSheet("upgrades");
    if (IsCardIndustry) {
        face->offerText.SetText(ScriptLocalization::VERDONA_PASS_EXCLUSIVE());
    } else if (data.Type == rules::active) {
        face->offerText.SetText(rules::BonusText(data, InvestmentState.CurrentMultiplier));
    } else {
        face->offerText.SetText("<sprite=1>" + FormatNumber(InvestmentState.ProductionPerTick) +
                                rules::PerText(data.TickTime));
    }
    // Sprite 0 goes with "CS" and sprite 1 with every other currency. The price turns red when the
    // funds fall short.
    face->purchaseButton.SetText(
        fmt::format("{} <sprite={}><color={}>{}", ScriptLocalization::Purchase_For(),
                    data.PurchaseType == "CS" ? 0 : 1, isAffordable ? "#FFFFFF" : "#FF2626",
                    FormatNumber(data.PurchasePrice)));
}

} // namespace game
