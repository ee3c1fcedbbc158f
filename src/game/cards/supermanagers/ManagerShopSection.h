#pragma once

#include "engine/ui/Widgets.h"

#include <array>

namespace game {

/// The shop's shelf of super managers. The shop adds one to its list, shows it with a `NodeView`
/// (500 wide, heading included), writes the prices and sells; the roster shows and hides it.
class ManagerShopSection : public engine::Node {
public:
    struct Offer {
        /// The catalog item, and the name of the offer's node: "epicSuperManager".
        std::string itemId;
        /// "Uncommon", "Epic" or "Legendary".
        std::string rarity;
        /// Its text is the price.
        ui::Button* buyButton = nullptr;
        /// A spinner; inactive at first.
        ui::Image* loading = nullptr;
    };

    ManagerShopSection();

    std::array<Offer, 3> offers{{{"uncommonSuperManager", "Uncommon"},
                                 {"epicSuperManager", "Epic"},
                                 {"legendarySuperManager", "Legendary"}}};
};

} // namespace game
