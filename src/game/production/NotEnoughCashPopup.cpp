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
#include "game/rewards/ReceiptId.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

#include <cmath>

namespace game {
namespace {

constexpr double cashPerDiamond = 2500;
/// How long the pop-up waits for the wallet before it closes all the same.
constexpr double longestWalletWait = 10;
constexpr int mostAttempts = 3;
constexpr double retryDelay = 2;

} // namespace

NotEnoughCashPopup::Host NotEnoughCashPopup::MainGame() {
    return {
        .function = "PurchaseCashWithDiamonds",
        .diamonds = []() -> int { return engine::Find<Inventory>()->Diamonds; },
        .playerLevel = [] { return Surroundings::Save().PlayerLevel; },
        // The cash is the backend's, and arrives with the inventory read.
        .bought =
            [](double, int diamonds) {
                PlayFabController::PFC->DiamondsSpentEvent(diamonds, "NotEnoughCash");
            },
        .readWallet =
            [] {
                engine::Find<Inventory>()->inventoryRetrieved = false;
                PlayFabController::PFC->GetPlayerInventory();
            },
        .walletRead = [] { return engine::Find<Inventory>()->inventoryRetrieved; },
    };
}

NotEnoughCashPopup::NotEnoughCashPopup(Host host)
    : Window("production/NotEnoughCashPopup", ui::Layer::Popup), host(std::move(host)) {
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
    const int diamonds = host.diamonds();
    engine::Log(fmt::format("Not enough cash opened curD:{} cost: {}", diamonds, diamondCost));

    const bool affordable = diamonds >= diamondCost;
    amountText.SetText("<sprite=0>" + MoneyFormat::FormatNumber(cashNeed));
    purchaseButton.SetText(affordable ? "<sprite=1>" + MoneyFormat::FormatNumber(diamondCost)
                                      : platform::Translate("Cash Short Buy Diamonds"));
    purchaseButton.SetInteractable(affordable || (host.sellsDiamonds && host.playerLevel() > 2));
    notEnoughDiamondsText.SetActive(!affordable);
}

void NotEnoughCashPopup::CloseNotEnoughCash() {
    SetEnabled(false);
}

void NotEnoughCashPopup::Resume(const Owed& purchase) {
    receiptId = purchase.receiptId;
    attempts = 0;
    cashNeeded = purchase.cash;
    diamondCost = purchase.diamonds;
    DoCashPurchase();
}

void NotEnoughCashPopup::OnPurchaseButton() {
    // An earlier purchase whose answer was lost is settled first; the player then buys anew.
    if (const auto earlier = host.owed ? host.owed() : std::nullopt) {
        if (earlier->receiptId != receiptId) {
            Resume(*earlier);
            return;
        }
    }
    if (host.diamonds() >= diamondCost) {
        DoCashPurchase();
        return;
    }
    if (const auto& cardWindow = engine::Find<CardUpgradeWindow>()) {
        cardWindow->CloseCardUpgradeWindow();
    }
    if (const auto& info = engine::Find<InfoProduction>()) {
        info->CloseInfoProduction();
    }
    CloseNotEnoughCash();
    DiamondsWanted.Raise();
}

void NotEnoughCashPopup::DoCashPurchase() {
    loading.SetActive(true);
    purchaseButton.SetInteractable(false);
    engine::Json argument{{"amountToPurchase", cashNeeded}, {"cost", diamondCost}};
    if (host.receipted) {
        if (receiptId.empty()) {
            receiptId = NewReceiptId();
            attempts = 0;
            if (host.keepOwed) {
                host.keepOwed(Owed{receiptId, cashNeeded, diamondCost});
            }
        }
        argument["receiptId"] = receiptId;
    }
    PlayFabController::PFC->CallFunction(
        this, host.function, argument,
        [this](const platform::FunctionResult& answer) {
            const auto result =
                engine::TryFromJson<MagnorClasses::ExecuteCloudscriptResult>(answer.result);
            const bool bought = result && result->Succeeded();
            if (bought) {
                host.bought(cashNeeded, diamondCost);
            }
            // Answered either way: a refusal took nothing.
            if (host.keepOwed) {
                host.keepOwed(std::nullopt);
            }
            receiptId.clear();
            StartRoutine(FinishPurchase(bought));
        },
        [this](const platform::BackendError& error) {
            if (host.receipted && error.code == "ServiceUnavailable" && ++attempts < mostAttempts) {
                After(retryDelay, [this] { DoCashPurchase(); });
                return;
            }
            // Unanswered, the server may have taken the diamonds: the purchase stays owed.
            if (host.keepOwed && error.code != "ServiceUnavailable") {
                host.keepOwed(std::nullopt);
            }
            receiptId.clear();
            PlayFabController::PFC->SendErrorToDiscord(FormatFunctionError(error), host.function);
            StartRoutine(FinishPurchase(false));
        });
}

engine::Routine NotEnoughCashPopup::FinishPurchase(bool bought) {
    host.readWallet();
    const double deadline = engine::GameTime() + longestWalletWait;
    while (!host.walletRead() && engine::GameTime() < deadline) {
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
