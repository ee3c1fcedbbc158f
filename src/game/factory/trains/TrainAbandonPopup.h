#pragma once

#include "engine/ui/Window.h"

namespace game {

class TrainLane;
namespace MGNEvent {
class TrainLane;
}

/// Asks before a ready train is sent away without its load, and takes the main game's price for
/// that.
class TrainAbandonPopup : public ui::Window {
public:
    TrainAbandonPopup();

    void Show(TrainLane& train);
    /// The event's trains are sent away for nothing.
    void Show(MGNEvent::TrainLane& train);
    void Hide() { SetEnabled(false); }

private:
    void PurchaseAbandon();

    TrainLane* lane = nullptr;
    MGNEvent::TrainLane* eventLane = nullptr;

    ui::Button& ConfirmBtn = Add<ui::Button>("ConfirmBtn");
};

} // namespace game
