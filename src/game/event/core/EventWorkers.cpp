#include "game/event/core/EventWorkers.h"

#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/production/LineFormulas.h"
#include "game/production/WorkerFormulas.h"

#include <algorithm>

namespace game {

void EventWorkers::Start() {
    StartRoutine([](EventWorkers& self) -> engine::Routine {
        EventGameHandler& root = *EventGameHandler::eGameHandler;
        while (!root.loadingComplete) {
            co_await engine::NextFrame{};
        }
        root.eInventory->ResourceBalanceChanged.Subscribe(&self, &EventWorkers::CheckTrades);
        self.CheckTrades();
        self.Every(
            1, [&self] { EventGameHandler::eGameHandler->eInventory->AddWorkers(self.totalWPS); });
    }(*this));
}

void EventWorkers::CheckTrades() {
    EventGameHandler& root = *EventGameHandler::eGameHandler;
    EventPlayerSave& save = *root.eventPlayerSave;
    const auto& data = root.Definition();
    const int global =
        std::max(1, EventDataHandler::LevelEntry(data.GlobalUpgradeEffects, save.GWorkersLevel));
    double total = save.ShipmentsWPS;
    for (const EventBuilding& building : EventBuildings()) {
        int& trades = save.*building.trades;
        trades = std::max(trades, LineFormulas::PowersOfTen(root.eInventory->Resource(building)));
        // The main game's rule, without research, which the event has not got.
        const double rate = WorkerFormulas::BuildingRate({
            .trades = trades,
            .perTrade = data.GlobalVariables.*building.tradesMultiplier,
            .building = save.*building.workersMultiplier,
            .global = global,
        });
        const double floor = building.index == 0 ? 1 : 0;
        save.*building.workersPerSecond = static_cast<int>(std::clamp(rate, floor, 2e9));
        total += save.*building.workersPerSecond;
    }
    totalWPS = save.WorkersPerSecond = total;
}

} // namespace game
