#pragma once

#include "engine/Component.h"

namespace game {

/// The shop.
class PawnShop : public engine::Component {
public:
    /// Set at every level-up, so that the shop refreshes for the new level.
    bool newLevel = false;
    bool specialOffersAreLoaded = false;
};

} // namespace game
