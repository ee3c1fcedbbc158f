#pragma once

#include "engine/ui/Window.h"
#include "game/core/BusinessState.h"

#include <array>
#include <optional>

namespace game {

class EventBusiness;
struct EventBuilding;

/// The event's three buildings: their tabs, their pages with the lines, the lock screens of the
/// Chocolatier and the Shake Shop, and the saved line states ("EventBusinessStates").
class EventBusinessHandler : public engine::Component {
public:
    EventBusinessHandler();

    std::vector<MagnorClasses::BusinessState> BusinessStates;
    /// In the definition's order: building A's lines, then B's, then C's.
    const std::vector<EventBusiness*>& Lines() const { return lines; }
    EventBusiness* FindLine(const std::string& name) const;

    /// "A", "B" or "C"; a locked building shows its lock screen.
    void ShowBuilding(int index);
    void ShowDepot();
    /// The building on screen, 0 to 2, or -1 for the depot.
    int Shown() const { return shown; }
    engine::Event OnTrainTabOpen;
    engine::Event OnTrainTabClose;
    ui::Window& DepotPage() { return depotPage; }
    ui::Button& DepotTab() { return depotTab; }
    bool IsUnlocked(const EventBuilding& building) const;
    void UnlockBuilding(int index);
    /// Once the event save is in place: reads the states, or makes them for a fresh save.
    void LoadBusinessStates();

protected:
    void OnCreate() override;
    void Start() override;

private:
    struct Page {
        ui::Window* window;
        ui::ScrollView* list;
        engine::Node* locked;
        ui::Button* unlockButton;
        ui::Slider* progress;
        ui::Text* progressText;
        ui::Text* descriptionText;
        ui::Button* tab;
        /// Whether the tab was last marked locked; only the handler marks it.
        std::optional<bool> tabLocked;
    };

    void RefreshLocks();
    double UnlockCost(int index) const;

    std::vector<EventBusiness*> lines;
    std::array<Page, 3> pages{};
    ui::Window& tabBar = Add<ui::Window>("EventTabs", "production/BuildingTabs", ui::Layer::Bars);
    ui::Button& depotTab = tabBar.Add<ui::Button>("trainsTab");
    ui::Window& depotPage = Add<ui::Window>("EventDepot", "event/EventDepot", ui::Layer::Page);
    int shown = 0;
};

} // namespace game
