#pragma once

#include "game/rewards/tiles/RewardTile.h"

namespace game {

/// The rarity of a building card named by a word from before the cards had catalog ids
/// ("cardBakerySpeed"), which such a tile shows as a "Building Upgrade"; none for other kinds.
const char* OlderCardRarity(std::string_view rewardType);

/// A reward that the backend has granted. A tap opens it if it is a chest, builds it if it is a
/// super manager, and removes the tile.
class CloudReward : public RewardTile {
public:
    /// The tile ignores taps.
    bool displayOnly = false;
    /// Raised when the player collects the tile, before it goes.
    engine::Event Collected;
    /// Where the tile snaps to after a slot move; the chest service's panel unless set.
    engine::Handle<engine::Node> rewardsPanel;

    void onClick() override;
    /// Removes the tile without collecting.
    void CollectReward() { Destroy(); }
    /// Glides to one of six slots, counted from 1.
    void MoveToPosition(int pos);

protected:
    void Start() override;
    virtual bool Opens(std::string_view chestId) const;

private:
    void UpdateQuantity();
};

} // namespace game
