#pragma once

#include "engine/Tween.h"
#include "engine/ui/Window.h"

#include <span>
#include <string>
#include <string_view>

namespace game {

/// How a chain's total stands in its stats line: "<sprite=6>x4", "<sprite=1>+20%".
struct ChainStat {
    std::string_view effect;
    int sprite;
    std::string_view sign;
    std::string_view unit;
};

/// The totals of the production buildings and the global chain, of the factory and of the depot.
extern const std::array<ChainStat, 6> lineChainStats;
extern const std::array<ChainStat, 3> factoryChainStats;
extern const std::array<ChainStat, 3> depotChainStats;
/// The cards of a production building, and of the global chain, in the order of their tiles.
extern const std::array<std::string_view, 6> lineChainTiles;
extern const std::array<std::string_view, 6> globalChainTiles;

/// A chain of upgrade cards, in the main game and in an event alike: its type, how its cards' ids
/// begin, its title and description terms, its icon, its tiles and the totals of its stats line.
struct ChainKind {
    std::string_view type;
    std::string_view prefix;
    std::string_view titleTerm;
    std::string_view descriptionTerm;
    std::string_view icon;
    std::span<const std::string_view> tiles;
    std::span<const ChainStat> stats;

    std::string CardId(std::string_view effect) const { return std::string(prefix).append(effect); }
};

/// The description terms of a depot's chain and of the global chain, the same in an event.
inline constexpr std::string_view aboutTrainChain =
    "Building upgrades can be found in Epic and Legendary chests. Upgrades affect ALL TRAIN LINES "
    "within this chain.";
inline constexpr std::string_view aboutGlobalChain =
    "Global upgrades are primarily found in Legendary chests. Upgrades affect ALL PRODUCTION LINES "
    "within Greenhouse, Laboratory, and Bakery";

/// The stats line of a chain, with `total` the worth of each effect.
std::string ChainStatsLine(std::span<const ChainStat> stats,
                           const std::function<float(std::string_view effect)>& total);

/// The widgets of a chain window, as the view "cards/ChainWindow" shows them, and its slide in
/// from the left and out again.
class ChainFrame {
public:
    explicit ChainFrame(ui::Window& window);

    void SlideIn();
    /// Does nothing while the window is closed.
    void SlideOut(std::function<void()> then);

    engine::Node& frame;
    ui::Text& titleText;
    ui::Text& descriptionText;
    ui::Image& buildingIcon;
    engine::Node& tiles;
    ui::Text& currentStatsText;
    ui::Button& globalUpgradesButton;

private:
    ui::Window& window;
    engine::Tween slide;
};

} // namespace game
