#pragma once

#include "engine/Component.h"

#include <array>

namespace game {

/// The event's workers: each power of ten of a building's resource is a trade that raises the
/// workers per second, and they arrive once a second.
class EventWorkers : public engine::Component {
public:
    /// Workers per second of all buildings.
    double totalWPS = 0;
    /// Counts new trades and sets the rates.
    void CheckTrades();

protected:
    void Start() override;
};

} // namespace game
