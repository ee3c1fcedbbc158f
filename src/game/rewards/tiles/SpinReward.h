#pragma once

#include "game/rewards/ReceiptId.h"
#include "game/rewards/tiles/RewardTile.h"

namespace game {

/// A prize of the wheel, with a capitalised rarity word. A tap opens a chest, or has the server
/// grant any other prize, and the tile goes once that has succeeded.
class SpinReward : public RewardTile {
public:
    void onClick() override;
    /// Raised when the player has the prize.
    engine::Event Collected;
    std::string receiptId = NewReceiptId();

protected:
    void Start() override;

private:
    void Collect();
};

} // namespace game
