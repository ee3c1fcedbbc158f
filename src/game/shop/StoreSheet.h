#pragma once

#include "engine/ui/Window.h"

namespace game {

/// The test store's purchase sheet, which says that no money is taken.
class StoreSheet : public ui::Window {
public:
    StoreSheet();

private:
    void Refresh();

    ui::Text& productText = Add<ui::Text>("productText");
    ui::Text& priceText = Add<ui::Text>("priceText");
    ui::Button& payButton = Add<ui::Button>("payButton");
};

} // namespace game
