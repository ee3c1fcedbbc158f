/*
 * Runs the popup in which a production line is given a manager, and in which managers are bought
 * and merged. Open stores the line, builds tiles from the shared roster and starts a refresh once
 * a second; Close stops that refresh and destroys the tiles. Tiles hand clicks back through
 * AssignManager and ToggleSelection, and RefreshTiles and ShowSelection push the filter, the merge
 * mode and the selection out to them again. Buying and merging both pass CanPay, which a purchase
 * turns false until the inventory is marked as retrieved again.
 */
#include "game/cards/supermanagers/SuperManagerWindow.h"

#include "game/cards/DebugLog.h"
#include "game/cards/supermanagers/SuperManager.h"
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/core/TextCase.h"
#include "game/production/InfoWindow.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

namespace game {
namespace {

using ManagerRules::mergeCount;
using ManagerRules::mergePrice;
using MoneyFormat::FormatNumber;

// The position is the number that FilterManagers takes. The words are also compared with a
// manager's Type and make up the button names, such as "filterSpeed", so changing one here affects
// both.
constexpr std::array<std::string_view, 4> filters{"All", "Speed", "Power", "Magic"};

Inventory& Wallet() {
    return *engine::Find<Inventory>();
}

/// A price needs more than itself, and a wallet that knows of the last spend.
bool CanPay(int price) {
    // The comparison is strict: with a price of 500, a wallet of exactly 500 cannot pay, and 501
    // can.
    return Wallet().Cash > price && Wallet().inventoryRetrieved;
}

} // namespace

// Wires the buttons once for the life of the window; the line they act on is set later by Open.
SuperManagerWindow::SuperManagerWindow(SuperManagerHandler& roster)
    : Window("cards/ManagerRoster", ui::Layer::Popup), roster(roster) {
    AddCloseButton([this] { Close(); });
    storeButton.Clicked.Subscribe(this, &SuperManagerWindow::OpenStoreFromSuperManager);
    purchaseButton.Clicked.Subscribe(this, &SuperManagerWindow::OnManagerPurchase);
    mergeModeButton.Clicked.Subscribe(this, [this] { SetMergeMode(!mergeActive); });
    for (int filter = 0; filter < std::ssize(filters); ++filter) {
        filterButtons[filter] = &Add<ui::Button>(fmt::format("filter{}", filters[filter]));
        // The index is captured by value, since the loop variable is gone by the time of a click.
        filterButtons[filter]->Clicked.Subscribe(this, [this, filter] { FilterManagers(filter); });
    }

    overrideConfirmation.AddCloseButton([this] { overrideConfirmation.SetEnabled(false); });
    overrideButton.Clicked.Subscribe(this, [this] {
        // The question is hidden before the manager held by AssignManager takes over the line.
        overrideConfirmation.SetEnabled(false);
        AssignNow(currentSuperManager);
    });
    mergeWindow.AddCloseButton([this] { CloseMergeWindow(); });
    confirmMergeButton.SetText("<sprite=0>" + FormatNumber(mergePrice));
    confirmMergeButton.Clicked.Subscribe(this, &SuperManagerWindow::OnConfirmMerge);
}

// New inventory data is shown only while the window is open. Open reads the wallet itself, so
// nothing is lost when the event comes earlier.
void SuperManagerWindow::Start() {
    PlayFabController::PFC->InventoryRetrieved.Subscribe(this, [this] {
        if (IsEnabled()) {
            ShowWallet();
            RefreshTiles();
        }
    });
}

void SuperManagerWindow::Open(std::string line, const std::string& lineTitle) {
    lineName = std::move(line);
    titleText.SetText(platform::Translate("Line Super Manager", {{"line", lineTitle}}));
    overrideConfirmation.SetEnabled(false);
    SetEnabled(true);
    // Resets the filter left from the last visit before the new tiles are made;
    // InstantiateSuperManagers then refreshes them under it.
    FilterManagers(0);
    InstantiateSuperManagers();
    ShowWallet();
    // Opening again without a Close in between must not leave the earlier timer running.
    ticking.Stop();
    ticking = Every(1, [this] { RefreshTiles(); });
}

// The merge popup closes first, then the mode goes off, as CloseMergeWindow by itself keeps the
// mode.
void SuperManagerWindow::Close() {
    ticking.Stop();
    CloseMergeWindow();
    SetMergeMode(false);
    SetEnabled(false);
    assignedList.DestroyChildren();
    unassignedList.DestroyChildren();
}

// Rebuilds both lists from nothing. Managers who work on another line get no tile, because the
// first list takes only this line's manager and the second only free ones.
void SuperManagerWindow::InstantiateSuperManagers() {
    DebugLog("Super Manager Handler called to instantiate managers. Count: {}",
             roster.superManagersList.size());
    assignedList.DestroyChildren();
    unassignedList.DestroyChildren();
    if (const Manager working = roster.ManagerOn(lineName)) {
        DebugLog("Spawning assigned manager: {}", working->Id);
        AddTile(assignedList, working);
    }
    DebugLog("Manager list length: {}", roster.superManagersList.size());
    for (const Manager& manager : ManagerRules::DisplayOrder(roster.superManagersList)) {
        if (!manager->IsAssigned) {
            DebugLog("Spawning unassigned manager: {}", manager->Id);
            AddTile(unassignedList, manager);
        }
    }
    scroll.ScrollTo(0);
    RefreshTiles();
}

// Adds the missing tiles without rebuilding the others. Each goes to the top, so of two new
// managers the later one in the roster ends up first.
void SuperManagerWindow::InstantiateNewManager() {
    if (!IsEnabled()) {
        return;
    }
    // Taken once before the loop, so the comparison runs against the tiles that were there at the
    // start.
    const std::vector<SuperManager*> tiles = Tiles();
    for (const Manager& manager : roster.superManagersList) {
        if (!manager->IsAssigned &&
            std::ranges::count(tiles, manager, &SuperManager::thisModel) == 0) {
            AddTile(unassignedList, manager).SetSiblingIndex(0);
        }
    }
    scroll.ScrollTo(0);
    RefreshTiles();
}

SuperManager& SuperManagerWindow::AddTile(engine::Node& list, const Manager& manager) {
    return list.Add<SuperManager>(fmt::format("SuperManager {}", manager->Id), *this, manager,
                                  &list == &previews);
}

// Leaves out the merge previews, so refreshing, filtering and selection marks do not reach them.
std::vector<SuperManager*> SuperManagerWindow::Tiles() {
    std::vector<SuperManager*> tiles = assignedList.FindAll<SuperManager>();
    std::ranges::copy(unassignedList.FindAll<SuperManager>(), std::back_inserter(tiles));
    return tiles;
}

void SuperManagerWindow::RefreshTiles() {
    for (SuperManager* tile : Tiles()) {
        tile->Refresh();
        // An assigned manager stays visible under every filter. With filter 2, free managers are
        // shown only if their Type is "Power".
        tile->SetActive(currentFilter == 0 || tile->thisModel->IsAssigned ||
                        tile->thisModel->Type == filters.at(currentFilter));
    }
    SetPurchaseButton();
    ShowSelection();
}

// An index outside the table is ignored. The button of the chosen filter is disabled, which marks
// it and prevents a second click.
void SuperManagerWindow::FilterManagers(int filter) {
    if (filter < 0 || filter >= std::ssize(filters)) {
        return;
    }
    currentFilter = filter;
    for (ui::Button* button : filterButtons) {
        button->SetInteractable(button != filterButtons.at(filter));
    }
    RefreshTiles();
}

// A free line gets the manager at once. Otherwise the choice is kept in currentSuperManager until
// the confirm button calls AssignNow.
void SuperManagerWindow::AssignManager(const Manager& manager) {
    if (roster.ManagerOn(lineName)) {
        currentSuperManager = manager;
        overrideConfirmation.SetEnabled(true);
    } else {
        AssignNow(manager);
    }
    ++roster.ftueStep;
}

void SuperManagerWindow::AssignNow(const Manager& manager) {
    // A manager who starts work leaves the merge selection, so the merge cannot use him up.
    std::erase(mergeManagerList, manager);
    roster.Assign(manager, lineName);
    RefreshTiles();
}

void SuperManagerWindow::ShowWallet() {
    // The count started by a purchase would otherwise compete with the amount set on the next
    // line.
    numberCounter.StopCounting();
    cashText.SetText(FormatNumber(Wallet().Cash));
    diamondsText.SetText(FormatNumber(Wallet().Diamonds));
    confirmMergeButton.SetInteractable(CanPay(mergePrice));
}

void SuperManagerWindow::SetPurchaseButton() {
    const int price = roster.PurchasePrice();
    // Hidden when nobody can be drawn, but merely disabled when the wallet cannot pay.
    purchaseButton.SetActive(roster.CanDraw());
    purchaseButton.SetText(
        platform::Translate("Purchase Manager Price", {{"price", FormatNumber(price)}}));
    purchaseButton.SetInteractable(CanPay(price));
}

void SuperManagerWindow::OnManagerPurchase() {
    const int price = roster.PurchasePrice();
    if (CanPay(price)) {
        const double cash = Wallet().Cash;
        // Makes CanPay false from here on, so a second click cannot buy again on the same balance.
        // SetPurchaseButton below then disables the button.
        Wallet().inventoryRetrieved = false;
        AudioPlayer::PurchaseFX();
        numberCounter.StartCountingFX(cashText, false, cash, cash - price);
        roster.PurchaseManager();
    }
    SetPurchaseButton();
    // Passing the current mode keeps it and only empties the selection.
    SetMergeMode(mergeActive);
}

void SuperManagerWindow::OpenStoreFromSuperManager() {
    // Both would cover the shop.
    Close();
    engine::Find<InfoWindow>()->CloseInfoPanel();
    roster.CashWanted.Raise();
}

// Empties the selection even when the mode does not change; OnManagerPurchase and CloseMergeWindow
// depend on that.
void SuperManagerWindow::SetMergeMode(bool on) {
    mergeActive = on;
    mergeManagerList.clear();
    ShowSelection();
}

void SuperManagerWindow::ShowSelection() {
    mergeModeButton.SetActive(std::ssize(roster.superManagersList) >= mergeCount);
    mergeModeButton.SetTrait("on", engine::Trait(mergeActive));
    mergeToast.SetActive(mergeActive);
    // Shows how many are still to be picked: mergeCount at first, one less after each pick.
    mergeToast.SetText(platform::TranslateCount(
        "Merge Select", static_cast<double>(mergeCount - std::ssize(mergeManagerList))));
    for (SuperManager* tile : Tiles()) {
        tile->ShowMerge(mergeActive, std::ranges::count(mergeManagerList, tile->thisModel) > 0);
    }
}

void SuperManagerWindow::ToggleSelection(const Manager& manager) {
    // If something was erased, the click was a deselection. Otherwise the manager is added,
    // provided the rarity matches the first one picked; an empty selection accepts any rarity.
    if (std::erase(mergeManagerList, manager) == 0) {
        if (!mergeManagerList.empty() &&
            !EqualsIgnoringCase(mergeManagerList.front()->Rarity, manager->Rarity)) {
            DebugLog("rarity false");
            return;
        }
        mergeManagerList.push_back(manager);
    }
    ShowSelection();
    // The popup opens by itself with the last pick. Closing it empties the list, so the next click
    // starts from one again.
    if (std::ssize(mergeManagerList) == mergeCount) {
        PresentMergeWindow();
    }
}

void SuperManagerWindow::PresentMergeWindow() {
    previews.DestroyChildren();
    for (const Manager& manager : mergeManagerList) {
        AddTile(previews, manager);
    }
    confirmMergeButton.SetInteractable(CanPay(mergePrice));
    mergeWindow.SetEnabled(true);
}

void SuperManagerWindow::OnConfirmMerge() {
    // Checked again at the click, because the balance may have changed since the button was
    // enabled.
    if (std::ssize(mergeManagerList) == mergeCount && CanPay(mergePrice)) {
        PlayFabController::PFC->CloudSpendCash(mergePrice);
        // Has to run before CloseMergeWindow, which clears the list passed here.
        roster.Merge(mergeManagerList);
        CloseMergeWindow();
        SetMergeMode(false);
        // The roster has changed, so the tiles are rebuilt rather than refreshed.
        InstantiateSuperManagers();
    }
}

void SuperManagerWindow::CloseMergeWindow() {
    // Cancelling leaves the merge mode as it was, with nothing selected.
    mergeWindow.SetEnabled(false);
    SetMergeMode(mergeActive);
}

} // namespace game
