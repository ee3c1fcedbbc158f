#pragma once

#include "engine/ui/Window.h"
#include "game/production/WorkerPopup.h"

#include <array>

namespace game {

struct Building;

/// Adds workers once a second. Every power of ten of a building's resource is a trade that raises
/// the rate; from level 2 on new trades wait on a pop-up over the building's tab.
class WorkerDisplay : public engine::Component {
public:
    WorkerDisplay();

    /// Workers per second.
    double totalWPS = 0;
    void ProduceWorkers();

    /// The gain in workers per second that waits on the pop-up of the building with that index.
    int WorkersToCollect(int building) const { return popups.at(building).workersToCollect; }
    ui::Button& CollectButton(int building) const { return popups.at(building).button; }

    // --- The panel that breaks the rate down; the worker counter opens it ---
    void OpenWorkerInfoPanel();
    void CloseWorkerInfoPanel();
    /// The shop opens at its time travels on this.
    engine::Event TimeTravelWanted;

protected:
    void Start() override;
    void Update() override;

private:
    using Popup = WorkerPopup;

    void CheckTrades();
    void OfferTrades(const Building& building, int excess);
    void CollectExcess(const Building& building);
    void SetWorkerInfoPanel();
    void OnTimeTravelButton();

    ui::Window& overlay =
        Add<ui::Window>("WorkerPopups", "production/WorkerPopups", ui::Layer::Floating);
    std::array<Popup, 3> popups{Popup::Add(overlay, "budsWorkers"),
                                Popup::Add(overlay, "extractsWorkers"),
                                Popup::Add(overlay, "munchiesWorkers")};

    ui::Window& panel = Add<ui::Window>("WorkerInfo", "production/WorkerInfo", ui::Layer::Popup);
    std::array<ui::Text*, 3> buildingTexts{&panel.Add<ui::Text>("greenhouseWPStext"),
                                           &panel.Add<ui::Text>("factoryWPStext"),
                                           &panel.Add<ui::Text>("bakeryWPStext")};
    ui::Text& depotWPStext = panel.Add<ui::Text>("depotWPStext");
    ui::Text& investmentsWPStext = panel.Add<ui::Text>("investmentsWPStext");
    ui::Text& totalText = panel.Add<ui::Text>("totalText");
    ui::Text& advisorText = panel.Add<ui::Text>("advisorText");
    ui::Button& storeButton = panel.Add<ui::Button>("storeButton");

    std::array<double, 3> buildingWPS{};
    double shipmentsWPS = 0;
    double investmentsWPS = 0;
    float loopTimer = 0;
    float workersToCollectTimer = 0;
    int lastGuess = 0;
};

} // namespace game
