#pragma once

#include "engine/ui/Window.h"
#include "game/cards/supermanagers/ManagerRules.h"
#include "game/shell/NumberCounter.h"

namespace game {

class SuperManager;
class SuperManagerHandler;

/// The roster window of one line: its manager, those who are free, and buying and merging.
class SuperManagerWindow : public ui::Window {
public:
    using Manager = ManagerRules::Manager;

    explicit SuperManagerWindow(SuperManagerHandler& roster);

    /// `line` is the name under which assignments are recorded.
    void Open(std::string line, const std::string& lineTitle);
    void Close();

    // --- Tiles ---
    /// Adds a tile for every free manager who has none.
    void InstantiateNewManager();
    void RefreshTiles();
    /// 0 all, 1 Speed, 2 Power, 3 Magic.
    void FilterManagers(int filter);
    engine::Node& assignedList = Add("assignedList");
    ui::ScrollView& scroll = Add<ui::ScrollView>("scroll");
    engine::Node& unassignedList = scroll.Add("unassignedList");

    /// Asks first when the line has a manager.
    void AssignManager(const Manager& manager);
    /// Only managers of one rarity can be selected together.
    void ToggleSelection(const Manager& manager);

protected:
    void Start() override;

private:
    void InstantiateSuperManagers();
    SuperManager& AddTile(engine::Node& list, const Manager& manager);
    std::vector<SuperManager*> Tiles();
    void AssignNow(const Manager& manager);

    void ShowWallet();
    void SetPurchaseButton();
    void OnManagerPurchase();
    void OpenStoreFromSuperManager();

    void SetMergeMode(bool on);
    void ShowSelection();
    void PresentMergeWindow();
    void OnConfirmMerge();
    void CloseMergeWindow();

    SuperManagerHandler& roster;
    std::string lineName;
    int currentFilter = 0;
    /// Waits for the replace confirmation.
    Manager currentSuperManager;
    bool mergeActive = false;
    std::vector<Manager> mergeManagerList;
    engine::RoutineHandle ticking;

    ui::Text& titleText = Add<ui::Text>("titleText");
    ui::Text& cashText = Add<ui::Text>("cashText");
    ui::Text& diamondsText = Add<ui::Text>("diamondsText");
    ui::Button& storeButton = Add<ui::Button>("storeButton");
    ui::Button& purchaseButton = Add<ui::Button>("purchaseButton");
    ui::Button& mergeModeButton = Add<ui::Button>("mergeModeButton");
    ui::Text& mergeToast = Add<ui::Text>("mergeToast");
    std::array<ui::Button*, 4> filterButtons{};
    NumberCounter& numberCounter = Add<NumberCounter>("numberCounter");

    ui::Window& overrideConfirmation =
        Add<ui::Window>("Replace", "cards/ReplaceManager", ui::Layer::Popup);
    ui::Button& overrideButton = overrideConfirmation.Add<ui::Button>("confirmButton");

    ui::Window& mergeWindow = Add<ui::Window>("Merge", "cards/MergeManagers", ui::Layer::Popup);
    engine::Node& previews = mergeWindow.Add("previews");
    ui::Button& confirmMergeButton = mergeWindow.Add<ui::Button>("confirmButton");
};

} // namespace game
