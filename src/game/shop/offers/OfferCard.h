#pragma once

#include "engine/Component.h"
#include "engine/ui/Widgets.h"

namespace game {

/// The widgets that both kinds of offer card show.
class OfferCard : public engine::Component {
protected:
    OfferCard() { SetView("shop/OfferCard"); }

    ui::Text& OfferTitle = Add<ui::Text>("titleText");
    ui::Text& ValueText = Add<ui::Text>("valueText");
    ui::Text& TimeLeftText = Add<ui::Text>("timeLeftText");
    /// Its text is the price.
    ui::Button& buyButton = Add<ui::Button>("buyButton");
    engine::Node& items = Add("items");
    /// Its sprite is the chest and its text their number.
    ui::Button& Chests = Add<ui::Button>("chestButton");
};

} // namespace game
