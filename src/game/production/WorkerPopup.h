#pragma once

#include "engine/ui/Widgets.h"

#include <string>

namespace game {

class WorkersEmitter;

/// A building's pop-up of new workers over its tab: the trades that wait on a tap, and the gain
/// in workers per second that they bring. The main game and the live event each hold three.
struct WorkerPopup {
    ui::Button& button;
    ui::Image& reminderArrow;
    WorkersEmitter& emitter;
    int excess = 0;
    int workersToCollect = 0;

    /// Adds the pop-up's widgets under `overlay`, hidden.
    static WorkerPopup Add(engine::Node& overlay, const std::string& name);
    /// Shows `trades` waiting trades of `perTrade` workers per second each; a shown pop-up whose
    /// count has not changed is left as it is.
    void Offer(int trades, int perTrade);
    /// Hides the pop-up, bursts its workers and gives back the trades that it held.
    int Collect();
};

/// "+5 / s", or a plain nought for a source that gives nothing yet.
std::string WorkerRateText(double rate);

} // namespace game
