#pragma once

#include "engine/ui/Window.h"
#include "game/core/MoneyFormat.h"

#include <array>
#include <optional>

namespace game {

class BuildingPage;

/// The five building tabs and the page that each of them shows.
class BusinessCanvasController : public engine::Component {
public:
    BusinessCanvasController();

    /// "BudsOpen", "ExtractsOpen", "MunchiesOpen", "FactoryOpen" or "TrainsOpen".
    std::string state = "BudsOpen";
    /// Raised after every switch of tabs.
    engine::Event TabSwitched;

    // --- Switching; nothing changes while a window occupies the screen ---
    /// Silent unless `isReal`.
    void OnBudsClick(bool isReal);
    void OnExtractsClick();
    void OnMunchiesClick();
    void OnFactoryClick();
    void OnTrainDepotClick();

    // --- The pages ---
    /// The greenhouse, the laboratory or the bakery, by the building's index.
    BuildingPage& Page(int building) const { return *pages.at(building); }
    /// The depot adds its page, a window of the layer `Page`, to this canvas, which is enabled
    /// while its tab is open.
    ui::Canvas& TrainCanvas = Add<ui::Canvas>("TrainCanvas");
    engine::Event OnTrainTabOpen;
    engine::Event OnTrainTabClose;
    /// The factory shows and hides its page, a window of the layer `Page`, on these.
    engine::Event OnFactoryTabOpen;
    engine::Event OnFactoryTabClose;
    /// The factory and the depot add a badge to their tabs.
    ui::Button& FactoryButton() const { return *tabs[FactoryTab]; }
    ui::Button& TrainButton() const { return *tabs[Trains]; }

    // --- Unlocking the laboratory and the bakery ---
    void UnlockExtracts();
    void UnlockMunchies();
    engine::Event OnResourceBUnlocked;
    engine::Event OnResourceCUnlocked;

protected:
    void Start() override;

private:
    enum Tab { Buds, Extracts, Munchies, FactoryTab, Trains, TabCount };

    void SwitchTo(Tab tab, bool withSound);
    void Unlock(Tab tab, const engine::Event& unlocked);
    void RefreshTabs();

    std::array<BuildingPage*, 3> pages{};
    ui::Window& tabBar =
        Add<ui::Window>("BuildingTabs", "production/BuildingTabs", ui::Layer::Bars);
    std::array<ui::Button*, TabCount> tabs{};
    /// What a building tab's amount text was last made from: it is refreshed five times a
    /// second, and its text changes far less often. None while locked or without a key.
    struct TabTextKey {
        MoneyFormat::TextKey amount;
        const char* language = nullptr;
        bool operator==(const TabTextKey&) const = default;
    };
    std::array<std::optional<TabTextKey>, 3> shownTabKeys;
    /// The tabs' traits as last set, here alone: set again only when they change, as the
    /// tabs are refreshed five times a second and a building unlocks once.
    struct TabLook {
        bool unlocked = false;
        bool calling = false;
        bool operator==(const TabLook&) const = default;
    };
    std::array<std::optional<TabLook>, 3> shownTabLooks;
};

} // namespace game
