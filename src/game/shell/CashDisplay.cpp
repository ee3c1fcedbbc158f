/*
 * Writes the gain and spend texts and gathers collected cash into batches for the backend.
 * `AddCash` and `SpendCash` deal with the announcements, while `AddCashQueue` fills a batch that
 * `SendQueuedCash` empties. The batch goes out when its timer ends, a save is being written, focus
 * is lost or the component is destroyed, whichever comes first.
 */
#include "game/shell/CashDisplay.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/shell/StaticCounters.h"
#include "game/shell/TopBar.h"

namespace game {
namespace {

using MoneyFormat::FormatNumber;

constexpr double collectDelaySeconds = 0.8;
constexpr double batchSeconds = 1;

} // namespace

// The texts are only written here: the wallet shows them when the balance has really changed.

void CashDisplay::AddCash(double amount, std::string_view cashSource, bool isCollect) {
    // Each call cancels the pending text, so collects of 5 and 7 within 0.8 seconds are shown
    // once, as 12. A direct gain drops the pending sum.
    collectDelay.Stop();
    if (isCollect) {
        queueAmount += amount;
        collectDelay = After(collectDelaySeconds, [this] {
            bar.addedCashText.SetText("+$" + FormatNumber(std::exchange(queueAmount, 0)));
        });
        return;
    }
    queueAmount = 0;
    bar.addedCashText.SetText("+" + FormatNumber(amount));
    PlayFabController::PFC->Log(LogPriority::Low,
                                fmt::format("Added NO DELAY cash {} from {}", amount, cashSource));
}

void CashDisplay::AddCashQueue(double amount, std::string_view /*cashSource*/) {
    queuedCash += amount;
    // Only the first item starts the timer; later ones join its batch without pushing it back.
    if (queuedItems++ == 0) {
        batchDelay = After(batchSeconds, [this] { SendQueuedCash(); });
    }
    GameHandler::GH->PlayerSave->CashCollected += amount;
}

void CashDisplay::SendQueuedCash() {
    const auto& gateway = PlayFabController::PFC;
    // With no gateway the batch stays queued instead of being dropped.
    if (queuedItems == 0 || !gateway) {
        return;
    }
    batchDelay.Stop();
    gateway->Log(LogPriority::Low,
                 fmt::format("CashDisplay Cash Collect Queue: Queued items: {} total amount: {}",
                             queuedItems, queuedCash));
    // Both totals are cleared before the call is entered, so a send triggered from inside it finds
    // nothing to repeat.
    queuedItems = 0;
    gateway->CloudCollectCash(static_cast<float>(std::exchange(queuedCash, 0)), "collectQueue");
}

void CashDisplay::SpendCash(double amount, std::string_view /*cashSink*/) {
    if (amount > engine::Find<Inventory>()->Cash) {
        PlayFabController::PFC->Log(LogPriority::Mid, "Overspent cash, returning.");
        return;
    }
    bar.spendCashText.SetText("-" + FormatNumber(amount));
    AddToStaticCounter("LifetimeCashInvested", amount);
}

void CashDisplay::Start() {
    // A save in which the lines have been emptied must also know of the cash on its way.
    PlayFabController::PFC->WritingSave.Subscribe(
        this, [this](platform::DocumentChanges&) { SendQueuedCash(); });
}

void CashDisplay::OnApplicationFocus(bool focused) {
    if (!focused) {
        SendQueuedCash();
    }
}

} // namespace game
