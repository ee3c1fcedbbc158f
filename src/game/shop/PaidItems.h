#pragma once

#include "engine/Component.h"
#include "platform/backend/BackendRecords.h"

#include <set>

namespace game {

/// Turns what a purchase has put into the inventory into what the player bought: it opens a chest,
/// builds a manager, stores goods or draws a pack's cards. What is left lying there, because an
/// answer was lost or the game ended, is handed over after the next inventory read.
class PaidItems : public engine::Component {
public:
    /// Does nothing for an item that has been handed over, or that needs no handing over.
    void HandOver(const platform::ItemInstance& item, bool fromCarousel = false);

protected:
    void Start() override;

private:
    using Items = std::vector<platform::ItemInstance>;

    void CheckLeftovers();
    const platform::ItemInstance* FindLeftover(const Items& items) const;
    bool IsLeftoverChest(const platform::ItemInstance& chest, const Items& items) const;
    void StoreGoods(const platform::ItemInstance& stack);
    void DrawPack(int cards);

    /// The inventory has been read since the last look for leftovers.
    bool isDue = true;
    /// The instance ids of the chests that this scene has offered.
    std::set<std::string> offeredChests;
    /// Limited, since every draw is followed by a read that may find the pack again.
    int drawsLeft = 5;
    bool savesGoods = false;
};

} // namespace game
