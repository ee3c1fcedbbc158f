/*
 * Turns growing resources into workers per second and pays those out. A resource change leads to
 * CheckTrades, which offers new trades on the pop-ups; CollectExcess books them in the save, and
 * SetWPS works out the rates from it. The save holds the trades and the rates, while totalWPS is
 * the sum that the one-second timer and the time travel use. Nothing is paid or offered by Start's
 * routine until loading is complete, since the save and the event's definition are needed.
 */
#include "game/event/core/EventWorkers.h"

#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventTimeTravel.h"
#include "game/event/upgrades/globals/GlobalUpgradeRules.h"
#include "game/production/LineFormulas.h"
#include "game/production/WorkerFormulas.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

#include <algorithm>

namespace game {

EventWorkers::EventWorkers() {
    UIHandler::Register(panel, "Worker Info");
    panel.SetTrait("event", engine::Trait(true));
    panel.AddCloseButton([this] { CloseWorkerInfoPanel(); });
    advisorText.SetActive(false);
    storeButton.Clicked.Subscribe(this, [this] {
        // Closed first, so that the panel does not stay open over the store; without a store
        // callback the button just closes it.
        CloseWorkerInfoPanel();
        if (openStore) {
            openStore();
        }
    });
    for (const EventBuilding& building : EventBuildings()) {
        // The handler keeps a reference to the building, so the table behind EventBuildings must
        // live as long as the buttons.
        popups[building.index].button.Clicked.Subscribe(
            this, [this, &building] { CollectExcess(building.index); });
    }
}

void EventWorkers::Start() {
    StartRoutine([](EventWorkers& self) -> engine::Routine {
        EventGameHandler& root = *EventGameHandler::eGameHandler;
        while (!root.loadingComplete) {
            co_await engine::NextFrame{};
        }
        root.eInventory->ResourceBalanceChanged.Subscribe(&self, &EventWorkers::CheckTrades);
        // Catches up on balance changes from before the subscription and sets the first rates.
        self.CheckTrades();
        // The total is read anew at each tick, so a changed rate counts from the next second on.
        self.Every(
            1, [&self] { EventGameHandler::eGameHandler->eInventory->AddWorkers(self.totalWPS); });
    }(*this));
}

void EventWorkers::CheckTrades() {
    EventGameHandler& root = *EventGameHandler::eGameHandler;
    const EventPlayerSave& save = *root.eventPlayerSave;
    for (const EventBuilding& building : EventBuildings()) {
        // Trades only grow: spending below a power of ten takes nothing back.
        const double amount = root.eInventory->Resource(building);
        auto& last = counted[static_cast<size_t>(building.index)];
        // The powers are counted again only for a resource whose amount has changed.
        if (!last || last->amount != amount) {
            last = Counted{amount, LineFormulas::PowersOfTen(amount)};
        }
        const int earned = last->powers;
        const int trades = save.*building.trades;
        // With 5 powers counted and 3 trades in the save, the pop-up offers 2. Equal or fewer
        // powers offer nothing.
        if (earned > trades) {
            popups[building.index].Offer(earned - trades, root.Definition().GlobalVariables.*
                                                              building.tradesMultiplier);
        }
    }
    SetWPS();
}

void EventWorkers::CollectExcess(int building) {
    AudioPlayer::standardClickFX();
    EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
    int& trades = save.*EventBuildings()[static_cast<size_t>(building)].trades;
    // Adding what was collected brings the save's count up to the powers, so the next check does
    // not offer the same trades again.
    trades += popups[static_cast<size_t>(building)].Collect();
    SetWPS();
}

void EventWorkers::SetWPS() {
    EventGameHandler& root = *EventGameHandler::eGameHandler;
    EventPlayerSave& save = *root.eventPlayerSave;
    const auto& data = root.Definition();
    // At least 1, because it multiplies each rate and a 0 would wipe them all out.
    const int global =
        std::max(1, EventDataHandler::LevelEntry(data.GlobalUpgradeEffects, save.GWorkersLevel));
    // Saves from before the depot's workers card kept the trains' own sum in `ShipmentsWPS`.
    if (save.ShipmentsWorkers == 0 && save.ShipmentsWPS > 0) {
        // Happens only while the base is 0. Later `ShipmentsWPS` holds the multiplied rate, which
        // must not become the base.
        save.ShipmentsWorkers = save.ShipmentsWPS;
    }
    const double depot =
        std::max(1, EventDataHandler::LevelEntry(data.BuildingUpgradeEffects, save.B5WorkersLevel));
    // Worked out from the unmultiplied base each time: 100 with a depot factor of 2 and a global
    // one of 3 gives 600, and a recount gives 600 again. The product is formed in double and
    // clamped before the cast, as 2e9 still fits a 32-bit int.
    save.ShipmentsWPS = static_cast<int>(
        std::clamp(static_cast<double>(save.ShipmentsWorkers) * depot * global, 0.0, 2e9));
    double total = save.ShipmentsWPS;
    for (const EventBuilding& building : EventBuildings()) {
        // The main game's rule, without research, which the event has not got.
        const double rate = WorkerFormulas::BuildingRate({
            .trades = save.*building.trades,
            .perTrade = data.GlobalVariables.*building.tradesMultiplier,
            .building = save.*building.workersMultiplier *
                        GlobalUpgradeRules::WorkersMultiplier(save, building.index),
            .global = global,
        });
        // The first building yields at least 1 worker per second, even without trades.
        const double floor = building.index == 0 ? 1 : 0;
        save.*building.workersPerSecond = static_cast<int>(std::clamp(rate, floor, 2e9));
        total += save.*building.workersPerSecond;
    }
    // Covers the shipments as well as the three buildings.
    totalWPS = save.WorkersPerSecond = total;
    // An open panel follows the new rates; a closed one is filled when it opens.
    if (panel.IsEnabled()) {
        SetWorkerInfoPanel();
    }
}

void EventWorkers::OpenWorkerInfoPanel() {
    panel.SetEnabled(true);
    SetWorkerInfoPanel();
    AudioPlayer::VuvadFX();
}

void EventWorkers::SetWorkerInfoPanel() {
    // Shows the rates as SetWPS last stored them and calculates nothing itself.
    const EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
    for (const EventBuilding& building : EventBuildings()) {
        buildingTexts[static_cast<size_t>(building.index)]->SetText(
            WorkerRateText(save.*building.workersPerSecond));
    }
    depotWPStext.SetText(WorkerRateText(save.ShipmentsWPS));
    totalText.SetText(
        platform::Translate("Workers Total", {{"rate", WorkerRateText(save.WorkersPerSecond)}}));
}

void EventWorkers::CloseWorkerInfoPanel() {
    panel.SetEnabled(false);
}

} // namespace game
