#pragma once

#include "engine/Component.h"
#include "engine/ui/Widgets.h"

#include <functional>

namespace game {

/// One thing on sale.
class ShopTile : public engine::Node {
public:
    ShopTile() { loading.SetActive(false); }

    ui::Text& nameText = Add<ui::Text>("nameText");
    ui::Image& icon = Add<ui::Image>("icon");
    ui::Text& quantityText = Add<ui::Text>("quantityText");
    /// Its text is the price.
    ui::Button& buyButton = Add<ui::Button>("buyButton");
    /// A spinner, while the tile's purchase is under way.
    ui::Image& loading = Add<ui::Image>("loading");
};

/// A titled section of tiles. The view knows each shelf's title and colours by its `kind`.
class Shelf : public engine::Component {
public:
    explicit Shelf(const std::string& kind);

    ShopTile& AddTile(const std::string& name, const std::string& picture);
    /// A tile whose buy button does `onClick`.
    ShopTile& AddTile(const std::string& name, const std::string& picture,
                      std::function<void()> onClick);
    /// Draws the eye for five seconds.
    void Highlight();

protected:
    void OnDisable() override { SetTrait("highlighted", engine::Trait(false)); }

private:
    engine::Node& tiles = Add("tiles");
    engine::RoutineHandle highlight;
};

} // namespace game
