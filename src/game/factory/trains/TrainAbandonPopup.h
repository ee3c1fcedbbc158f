#pragma once

#include "engine/ui/Window.h"

namespace game {

class TrainLane;

/// Asks before a ready train is sent away without its load, and takes the price for that.
class TrainAbandonPopup : public ui::Window {
public:
    TrainAbandonPopup();

    void Show(TrainLane& train);
    void Hide() { SetEnabled(false); }

private:
    void PurchaseAbandon();

    TrainLane* lane = nullptr;

    ui::Button& ConfirmBtn = Add<ui::Button>("ConfirmBtn");
};

} // namespace game
