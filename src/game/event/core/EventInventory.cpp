/*
 * Holds the event's balances and keeps the save in step with them. A change runs through a setter,
 * which cleans the value, updates the save and its totals, stores the balance and then tells the
 * listeners. Fill has to come first: until then the setters change only the balances held here.
 */
#include "game/event/core/EventInventory.h"

#include "game/backend/PlayFabController.h"
#include "game/event/core/EventBuildings.h"

#include <cmath>

namespace game {
namespace {

/// A balance never goes below nothing, nor to a value that is not a number.
double Sound(double value) {
    // Positive infinity is kept; negative infinity and a value that is not a number become 0, as
    // neither is greater than 0.
    return std::isfinite(value) ? std::max(value, 0.0) : (value > 0 ? value : 0.0);
}

} // namespace

void EventInventory::OnCreate() {
    PlayFabController::PFC->InventoryRetrieved.Subscribe(this,
                                                         [this] { DiamondBalanceChanged.Raise(); });
}

void EventInventory::Fill(EventPlayerSave& eventSave) {
    save = eventSave;
    loaded = false;
    cash = Sound(eventSave.CashUnits);
    workers = Sound(eventSave.WorkerUnits);
    for (const EventBuilding& building : EventBuildings()) {
        resources[building.index] = Sound(eventSave.*building.resourceUnits);
    }
    loaded = true;
    // Raised only when all the balances are in place, so that no listener sees a half-filled
    // wallet.
    CashBalanceChanged.Raise();
    WorkersBalanceChanged.Raise();
    ResourceBalanceChanged.Raise();
}

// A failed read still raises InventoryRead, but neither calls `done` nor touches the flag. Whoever
// waits on the flag must clear it first.
void EventInventory::RefreshInventory(std::function<void()> done) {
    PlayFabController::PFC->LoadPlayerInventory(
        this,
        [this, done] {
            inventoryRetrieved = true;
            DiamondBalanceChanged.Raise();
            InventoryRead.Raise();
            if (done) {
                done();
            }
        },
        [this](const platform::BackendError&) { InventoryRead.Raise(); });
}

int EventInventory::Diamonds() const {
    const auto& currencies = PlayFabController::PFC->playerCurrencies;
    const auto found = currencies.find("DM");
    return found == currencies.end() ? 0 : found->second;
}

void EventInventory::SetCash(double value) {
    value = Sound(value);
    if (loaded && save) {
        // Going from 100 to 250 adds 150 to the collected cash; from 250 to 50 adds 200 to the
        // invested cash. An equal value counts nothing.
        if (value > cash) {
            save->CashCollected += value - cash;
        } else if (value < cash) {
            save->InvestedCash += cash - value;
        }
        save->CashUnits = value;
    }
    cash = value;
    CashBalanceChanged.Raise();
}

void EventInventory::SetWorkers(double value) {
    value = Sound(value);
    if (loaded && save) {
        save->WorkerUnits = value;
    }
    workers = value;
    WorkersBalanceChanged.Raise();
}

void EventInventory::SetResource(const EventBuilding& building, double value) {
    value = Sound(value);
    double& held = resources[building.index];
    if (loaded && save) {
        // Only gains are counted for resources; spending lowers the balance alone.
        if (value > held) {
            (*save).*building.resourceCollected += value - held;
        }
        (*save).*building.resourceUnits = value;
    }
    held = value;
    ResourceBalanceChanged.Raise();
}

} // namespace game
