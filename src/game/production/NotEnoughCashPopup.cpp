#include "game/production/NotEnoughCashPopup.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/cards/CardUpgradeWindow.h"
#include "game/core/ExecuteCloudscriptResult.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/production/InfoProduction.h"
#include "game/production/Surroundings.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/UIHandler.h"

#include <cmath>

namespace game {
namespace {

constexpr double cashPerDiamond = 2500;
constexpr const char* purchaseFunction = "PurchaseCashWithDiamonds";
/// How long the pop-up waits for the wallet before it closes all the same.
constexpr double longestWalletWait = 10;

} // namespace

NotEnoughCashPopup::NotEnoughCashPopup()
    : Window("production/NotEnoughCashPopup", ui::Layer::Popup) {
    UIHandler::Register(*this, "Not Enough Cash");
    AddCloseButton([this] { CloseNotEnoughCash(); });
    purchaseButton.Clicked.Subscribe(this, &NotEnoughCashPopup::OnPurchaseButton);
    loading.SetActive(false);
}

int NotEnoughCashPopup::GetExchangeRate(double cashNeeded) {
    return engine::ToInt(std::ceil(cashNeeded / cashPerDiamond));
}

void NotEnoughCashPopup::OpenNotEnoughCash(double cashNeed) {
    SetEnabled(true);
    if (loading.IsActiveSelf()) {
        return;
    }
    cashNeeded = cashNeed;
    diamondCost = GetExchangeRate(cashNeed);
    const int diamonds = engine::Find<Inventory>()->Diamonds;
    engine::Log(fmt::format("Not enough cash opened curD:{} cost: {}", diamonds, diamondCost));

    const bool affordable = diamonds >= diamondCost;
    amountText.SetText("<sprite=0>" + MoneyFormat::FormatNumber(cashNeed));
    purchaseButton.SetText(affordable ? "<sprite=1>" + MoneyFormat::FormatNumber(diamondCost)
                                      : "Purchase <sprite=1>");
    purchaseButton.SetInteractable(affordable || Surroundings::Save().PlayerLevel > 2);
    notEnoughDiamondsText.SetActive(!affordable);
}

void NotEnoughCashPopup::CloseNotEnoughCash() {
    SetEnabled(false);
}

void NotEnoughCashPopup::OnPurchaseButton() {
    if (engine::Find<Inventory>()->Diamonds >= diamondCost) {
        DoCashPurchase();
        return;
    }
    if (const auto& cardWindow = engine::Find<CardUpgradeWindow>()) {
        cardWindow->CloseCardUpgradeWindow();
    }
    engine::Find<InfoProduction>()->CloseInfoProduction();
    CloseNotEnoughCash();
    DiamondsWanted.Raise();
}

void NotEnoughCashPopup::DoCashPurchase() {
    loading.SetActive(true);
    purchaseButton.SetInteractable(false);
    PlayFabController::PFC->CallFunction(
        this, purchaseFunction, {{"amountToPurchase", cashNeeded}, {"cost", diamondCost}},
        [this](const platform::FunctionResult& answer) {
            const auto result =
                engine::TryFromJson<MagnorClasses::ExecuteCloudscriptResult>(answer.result);
            const bool bought = result && result->Succeeded();
            if (bought) {
                PlayFabController::PFC->DiamondsSpentEvent(diamondCost, "NotEnoughCash");
            }
            StartRoutine(FinishPurchase(bought));
        },
        [this](const platform::BackendError& error) {
            PlayFabController::PFC->SendErrorToDiscord(FormatFunctionError(error),
                                                       purchaseFunction);
            StartRoutine(FinishPurchase(false));
        });
}

engine::Routine NotEnoughCashPopup::FinishPurchase(bool bought) {
    Inventory& inventory = *engine::Find<Inventory>();
    inventory.inventoryRetrieved = false;
    PlayFabController::PFC->GetPlayerInventory();
    const double deadline = engine::GameTime() + longestWalletWait;
    while (!inventory.inventoryRetrieved && engine::GameTime() < deadline) {
        co_await engine::NextFrame{};
    }
    loading.SetActive(false);
    if (bought) {
        AudioPlayer::CashRegisterFX();
        CashPurchased.Raise();
    }
    CloseNotEnoughCash();
}

} // namespace game
