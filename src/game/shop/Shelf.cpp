/*
 * Builds a shelf's tiles and runs its timed highlight.
 */
#include "game/shop/Shelf.h"

namespace game {

Shelf::Shelf(const std::string& kind) {
    SetView("shop/Shelf");
    SetTrait("kind", kind);
}

ShopTile& Shelf::AddTile(const std::string& name, const std::string& picture) {
    auto& tile = tiles.Add<ShopTile>(name);
    tile.icon.SetSprite(picture);
    return tile;
}

ShopTile& Shelf::AddTile(const std::string& name, const std::string& picture,
                         std::function<void()> onClick) {
    ShopTile& tile = AddTile(name, picture);
    tile.buyButton.Clicked.Subscribe(this, std::move(onClick));
    return tile;
}

void Shelf::Highlight() {
    SetTrait("highlighted", engine::Trait(true));
    // Without this an earlier timer would end the new highlight too soon: called at 0 and at 3
    // seconds, it lasts until 8.
    highlight.Stop();
    highlight = After(5, [this] { SetTrait("highlighted", engine::Trait(false)); });
}

} // namespace game
