#pragma once

#include "engine/Component.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventPlayerSave.h"

#include <array>

namespace game {

/// The event's wallet. Cash, workers and resources live on the client: each setter mirrors the
/// balance into the event save and counts gains and spending into its totals. Diamonds and time
/// travels are the backend's, read with the inventory.
class EventInventory : public engine::Component {
public:
    engine::Event CashBalanceChanged;
    engine::Event WorkersBalanceChanged;
    engine::Event ResourceBalanceChanged;
    engine::Event DiamondBalanceChanged;
    /// Raised after each read of the backend's inventory, which also sets the pass flags.
    engine::Event InventoryRead;
    void RefreshInventory(std::function<void()> done = {});
    /// Set by each read of the backend's inventory that came back.
    bool inventoryRetrieved = false;

    /// Takes the balances of the save, counting nothing, and only then counts changes.
    void Fill(EventPlayerSave& save);
    bool IsLoaded() const { return loaded; }

    double Cash() const { return cash; }
    double Workers() const { return workers; }
    double Resource(const EventBuilding& building) const { return resources[building.index]; }
    int Diamonds() const;

    void SetCash(double value);
    void SetWorkers(double value);
    void SetResource(const EventBuilding& building, double value);
    void AddCash(double amount) { SetCash(cash + amount); }
    void AddWorkers(double amount) { SetWorkers(workers + amount); }
    void AddResource(const EventBuilding& building, double amount) {
        SetResource(building, Resource(building) + amount);
    }

protected:
    void OnCreate() override;

private:
    engine::Handle<EventPlayerSave> save;
    bool loaded = false;
    double cash = 0;
    double workers = 0;
    std::array<double, 3> resources{};
};

} // namespace game
