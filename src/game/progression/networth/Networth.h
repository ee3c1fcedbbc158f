#pragma once

#include "engine/Component.h"

namespace game {

/// The ladder of net-worth ranks.
class Networth : public engine::Component {
public:
    /// Raises the rank; started by the chest service once the rank's chest has been opened.
    engine::Routine CollectNetworthRewardCompleted();
};

} // namespace game
