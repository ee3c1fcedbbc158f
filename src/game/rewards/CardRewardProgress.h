#pragma once

#include "engine/ui/Widgets.h"

namespace game {

struct CardInfo;

/// The part of a loot card or a tile that shows how near an upgrade card is to its next level,
/// whether that level can be paid for, and whether the card is new to the player.
class CardRewardProgress : public engine::Node {
public:
    CardRewardProgress() { SetActive(false); }

    /// `count` is what the player holds with the reward. The card is new only this once.
    void Show(const CardInfo& card, double count);

private:
    ui::Widget& newBanner = Add<ui::Widget>("newBanner");
    ui::Slider& iconProgress = Add<ui::Slider>("iconProgress");
    ui::Text& iconProgressText = iconProgress.Add<ui::Text>("iconProgressText");
    /// Shown when there are cards enough; the trait "affordable" tells whether the cash is too.
    ui::Widget& checkMark = iconProgress.Add<ui::Widget>("checkMark");
};

} // namespace game
