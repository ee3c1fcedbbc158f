#pragma once

#include "engine/Component.h"
#include "engine/ui/Window.h"
#include "game/event/core/EventPlayerSave.h"
#include "platform/backend/BackendRecords.h"

#include <deque>
#include <memory>

namespace game {

class GlobalUpgradesCard;

/// The event's global upgrades: up to eighteen permanent upgrades of its buildings, its depot and
/// everything at once, which the event's own catalog lists. Each is bought level by level with the
/// event's cash and the cards of that upgrade held in the event save; the purchase is the
/// client's, and the event's save loop carries it.
class EventGlobalUpgrades : public engine::Component {
public:
    /// One "card" item of the catalog.
    class GlobalUpgrade {
    public:
        GlobalUpgrade(EventGlobalUpgrades& owner, std::shared_ptr<EventPlayerSave> save)
            : eGlobalUpgrades(owner), ePlayerSave(std::move(save)) {}

        EventGlobalUpgrades& eGlobalUpgrades;
        std::shared_ptr<EventPlayerSave> ePlayerSave;
        engine::Event UpgradeLevelChanged;
        std::string ItemId;
        std::string DisplayName;
        /// "epic" or "legendary"; empty when the catalog gives none.
        std::string Rarity;
        std::string Description;
        /// The event level from which it is sold.
        int AvailableLevel = 0;

        int CurrentLevel() const { return currentLevel; }
        /// Once the upgrades are built, any change takes the save one level up.
        void SetCurrentLevel(int value);

    private:
        int currentLevel = 0;
    };

    EventGlobalUpgrades();

    // --- The screen ---
    void OpenGlobalUpgrades();
    void CloseGlobalUpgrades();
    /// The level field of the save for the id, 0 for an id that is none of the eighteen.
    int GetCurrentLevel(std::string_view itemId) const;

    // --- The confirmation ---
    void OpenConfirmWindow(GlobalUpgrade& currentUpgrade, const std::string& currentIcon,
                           bool isMaxed, int breakpointCost, int curCards);
    void CloseConfirmWindow();
    void OnConfirmPurchase();
    /// After a bought level is in the save, so that what it changes can show it at once.
    engine::Event Purchased;

    std::vector<platform::CatalogItem> catalogItems;
    /// In catalog order; they stay where they are.
    std::deque<GlobalUpgrade> GlobalUpgrades;
    std::vector<engine::Handle<GlobalUpgradesCard>> LoadedCards;
    bool eventCatalogRetrieved = false;
    bool buildComplete = false;
    bool upgradesLoaded = false;
    GlobalUpgrade* CurrentUpgrade = nullptr;
    int upgradeCost = 0;
    int CurrentBreakPointCost = 0;
    int availableUpgradeCount = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void RefreshCards();
    /// Whether the screen was open in the last frame.
    bool wasOpen = false;
    void GetEventCatalog();
    void BuildGlobalUpgrades();
    void CheckUpgrades();
    void AddCards();
    /// The price on the button, open when the cash and the cards are there.
    void ShowPurchase(int curCards);

    ui::Window& GlobalUpgradesCanvas =
        Add<ui::Window>("eGlobalUpgrades", "event/globals/GlobalUpgrades", ui::Layer::Screen);
    ui::ScrollView& sections = GlobalUpgradesCanvas.Add<ui::ScrollView>("sections");

    ui::Window& confirmWindow =
        Add<ui::Window>("confirmWindow", "event/globals/GlobalUpgradeConfirm", ui::Layer::Popup);
    engine::Node& confirmAvailableGroup = confirmWindow.Add("confirmAvailableGroup");
    ui::Image& confirmIcon = confirmAvailableGroup.Add<ui::Image>("confirmIcon");
    ui::Text& confirmTitleText = confirmAvailableGroup.Add<ui::Text>("confirmTitleText");
    ui::Text& confirmAvailableUpgradeTitleText =
        confirmAvailableGroup.Add<ui::Text>("confirmAvailableUpgradeTitleText");
    ui::Text& confirmAvailableDescriptionText =
        confirmAvailableGroup.Add<ui::Text>("confirmAvailableDescriptionText");
    ui::Text& confirmPreText = confirmAvailableGroup.Add<ui::Text>("confirmPreText");
    ui::Text& confirmPostText = confirmAvailableGroup.Add<ui::Text>("confirmPostText");
    ui::Button& upgradeButton = confirmAvailableGroup.Add<ui::Button>("upgradeButton");
    /// The button's caption.
    ui::Text& upgradeButtonText = upgradeButton;
    engine::Node& confirmMaxedGroup = confirmWindow.Add("confirmMaxedGroup");
    ui::Image& maxedIcon = confirmMaxedGroup.Add<ui::Image>("maxedIcon");
    ui::Text& maxedUpgradeTitleText = confirmMaxedGroup.Add<ui::Text>("maxedUpgradeTitleText");
    ui::Text& maxedUpgradeDescriptionText =
        confirmMaxedGroup.Add<ui::Text>("maxedUpgradeDescriptionText");
    ui::Text& maxedUpgradeAmountText = confirmMaxedGroup.Add<ui::Text>("maxedUpgradeAmountText");

    /// The screen's own way in, on the bar, with the count of what can be bought now.
    ui::Window& bar = Add<ui::Window>("GlobalUpgradesBar", "event/globals/GlobalUpgradesButton",
                                      ui::Layer::TopBar);
    ui::Button& openButton = bar.Add<ui::Button>("openButton");
    engine::Node& bottomBarUpgradeCTA = openButton.Add("bottomBarUpgradeCTA");
    ui::Text& bottomBarUpgradeCTAtext =
        bottomBarUpgradeCTA.Add<ui::Text>("bottomBarUpgradeCTAtext");
};

} // namespace game
