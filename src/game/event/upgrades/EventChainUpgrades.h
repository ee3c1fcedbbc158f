#pragma once

#include "game/cards/ChainCard.h"
#include "game/cards/ChainFrame.h"

#include <array>
#include <vector>

namespace game {

class EventCardBook;

/// The live event's card chains: a window per building, the depot and the global chain, listing
/// the main game's card tiles on the event's economy, and the event screen's chain buttons with
/// their "new" banners, ready colours and global-upgrade markers.
class EventChainUpgrades : public ui::Window {
public:
    /// The chain buttons go on `buttonBar`, a bar of the event screen.
    EventChainUpgrades(EventCardBook& book, ui::Window& buttonBar);

    /// "A", "B", "C", "E" or "G".
    void OnOpenBuildingUpgrade(std::string_view type);
    void OnCloseBuildingUpgrade();
    /// From a building's chain to the global one; in the global chain, to the global upgrades.
    void OnGlobalUpgradeButton();
    /// The tiles and the stats line again, after a purchase.
    void RefreshAfterPurchase();

    /// Kept when the window closes.
    std::string currentOpenUpgradeType;
    /// Unseen cards held per button: A, B, C and the depot.
    std::array<int, 4> bannerCounts{};

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Shortcut {
        engine::Node* slot = nullptr;
        ui::Button* button = nullptr;
        ui::Image* banner = nullptr;
        /// Says that the event has global upgrades to be found.
        ui::Image* globalMarker = nullptr;
    };

    void ScanBanners();
    void SetAvailability();
    /// The cards of the chain of each button, found once: the tables of cards never change.
    const std::vector<ChainCard>& CardsOf(size_t button);
    void FollowOpenTab();
    void MarkGlobals();

    EventCardBook& book;
    std::vector<std::vector<ChainCard>> cardsOfButtons;
    /// A global card was held or raised in this event; the markers then stay shown.
    bool globalsFound = false;
    std::array<Shortcut, 4> buttons;
    ChainFrame parts{*this};
};

/// The stats line of a chain: the totals of its cards at their levels. Buildings weigh their
/// cards with the global ones; the global and depot chains show what the save holds.
std::string EventChainStats(std::string_view type, const EventCardBook& book);

} // namespace game
