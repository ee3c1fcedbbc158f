#pragma once

#include "engine/ui/Widgets.h"

namespace game {

/// The bar that compares the cards held with those that the next level takes.
class CardProgress : public engine::Node {
public:
    /// Without `isUnlocked` no upgrade is on offer, however many cards are held.
    void Show(int held, int cardCost, int cashCost, bool isUnlocked = true);
    /// The same against the cash of another wallet.
    void Show(int held, int cardCost, int cashCost, double cash);
    void ShowMax();

private:
    ui::Slider& progressBar = Add<ui::Slider>("progressBar");
    ui::Text& progressText = Add<ui::Text>("progressText");
    ui::Image& fastProgress = Add<ui::Image>("fastProgress");
    /// Its trait "affordable" tells whether the cash is there too.
    ui::Image& checkMark = Add<ui::Image>("checkMark");
};

} // namespace game
