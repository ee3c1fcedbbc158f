#pragma once

#include "engine/Component.h"
#include "engine/ui/Window.h"
#include "game/production/WorkerPopup.h"

#include <array>
#include <functional>
#include <optional>

namespace game {

/// The event's workers: each power of ten of a building's resource is a trade that waits on the
/// building's pop-up; collected, it raises the workers per second, which arrive once a second. The
/// panel breaks the rate down by building. Pop-ups and panel are the main game's views.
class EventWorkers : public engine::Component {
public:
    EventWorkers();

    /// Workers per second of all buildings.
    double totalWPS = 0;
    /// Offers the trades that wait and sets the rates.
    void CheckTrades();
    void CollectExcess(int building);
    /// Recounts the workers per second, also when a collected train brings more.
    void SetWPS();

    void OpenWorkerInfoPanel();
    void CloseWorkerInfoPanel();
    /// What the panel's store button leads to: the event's shop, at its time travels.
    std::function<void()> openStore;

protected:
    void Start() override;

private:
    void SetWorkerInfoPanel();

    /// The powers of ten of each resource as last counted, and the amount they were counted of:
    /// the wallet announces any change of any of the three, which leaves the other two as they
    /// were.
    struct Counted {
        double amount = 0;
        int powers = 0;
    };
    std::array<std::optional<Counted>, 3> counted;

    ui::Window& overlay =
        Add<ui::Window>("WorkerPopups", "production/WorkerPopups", ui::Layer::Floating);
    std::array<WorkerPopup, 3> popups{WorkerPopup::Add(overlay, "budsWorkers"),
                                      WorkerPopup::Add(overlay, "extractsWorkers"),
                                      WorkerPopup::Add(overlay, "munchiesWorkers")};

    ui::Window& panel =
        Add<ui::Window>("eWorkerInfoCanvas", "production/WorkerInfo", ui::Layer::Popup);
    std::array<ui::Text*, 3> buildingTexts{&panel.Add<ui::Text>("greenhouseWPStext"),
                                           &panel.Add<ui::Text>("factoryWPStext"),
                                           &panel.Add<ui::Text>("bakeryWPStext")};
    ui::Text& depotWPStext = panel.Add<ui::Text>("depotWPStext");
    ui::Text& totalText = panel.Add<ui::Text>("totalText");
    ui::Button& storeButton = panel.Add<ui::Button>("storeButton");
    /// The event has no advisor; the view's bubble stays hidden.
    ui::Text& advisorText = panel.Add<ui::Text>("advisorText");
};

} // namespace game
