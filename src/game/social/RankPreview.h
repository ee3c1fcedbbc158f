#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

struct RankTier;

/// The rank rewards still to be reached, with their reward tiles, the nearest at the bottom.
class RankPreview : public ui::Window {
public:
    RankPreview();

    void OpenNetworthRewardsDisplay();
    void CloseNetworthRewardsDisplay() { SetEnabled(false); }
    /// Once a scene, with the tiers known at that moment.
    void LoadRewards();
    bool rewardsLoaded = false;

private:
    void AddTier(const RankTier& tier);

    ui::ScrollView& previewList = Add<ui::ScrollView>("previewList");
    ui::Text& emptyText = Add<ui::Text>("emptyText");
};

} // namespace game
