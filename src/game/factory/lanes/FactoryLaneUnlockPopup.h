/*
 * Declares the popup that remembers a lane and its price between being shown and being confirmed.
 */
#pragma once

#include "game/factory/FactoryRecords.h"
#include "game/factory/FactoryWindow.h"

namespace game {

class FactoryLane;

/// Sells a locked lane for diamonds.
class FactoryLaneUnlockPopup : public FactoryWindow {
public:
    FactoryLaneUnlockPopup();

    void Show(FactoryLane& lane);

private:
    void OnUnlockConfirm();

    FactoryLane* laneToUnlock = nullptr;
    // Null when the price table has no row for the lane.
    const FactoryLaneUnlockCost* cost = nullptr;

    ui::Button& ConfirmBtn = Add<ui::Button>("ConfirmBtn");
    ui::Text& NotEnoughDiamonds = Add<ui::Text>("NotEnoughDiamonds");
};

} // namespace game
