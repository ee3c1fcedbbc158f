#pragma once

#include "game/rewards/tiles/RewardTile.h"

namespace game {

/// One reward tile of the live event: it shows a reward's rarity frame, name and amount, and one
/// that is not display-only hands out its reward when tapped: a chest opens through the event's
/// chest service. The event's lists of rank rewards show these tiles display-only.
class EventCloudReward : public RewardTile {
public:
    /// The tile ignores taps.
    bool displayOnly = false;
    /// Where the tile settles after a slot move.
    engine::Handle<engine::Node> rewardsPanel;
    float snapToPanelDelay = 0.25F;

    void onClick() override;
    /// Glides to one of six slots, counted from 1; a later slot is the sixth, an earlier one keeps
    /// the last target.
    void MoveToPosition(int slot);
    void DestroyCurrentReward() { Destroy(); }

protected:
    void Start() override;

private:
    engine::Vec2 moveToPosition{};
};

} // namespace game
