#pragma once

#include "engine/Component.h"
#include "engine/ui/Widgets.h"
#include "game/core/CarouselModels.h"

namespace game {

class CarouselItem;

/// The shop's strip of eight items, which the server generates for each player every noon and
/// midnight, or earlier for diamonds. Nothing of it is saved on the device.
class CarouselHandler : public engine::Component {
public:
    /// The strip goes into `shelves`; the handler runs whether or not those are active.
    explicit CarouselHandler(engine::Node& shelves);

    /// Shows the tiles one after another.
    void FadeIn();

    /// Seconds; not above 0 once the strip is due.
    double TimeTillRefresh() const;

    void PurchaseCarouselItem(CarouselItem& tile);
    void PurchaseCarouselRefresh();
    /// While set, the tiles and the refresh button do nothing.
    bool isPurchasing = false;

protected:
    void Start() override;

private:
    engine::Routine Init();
    void Tick();
    void CheckCarousel();
    /// Reads the strip from the backend and shows it.
    void ReadCarousel();
    void InstantiateCarouselItems();

    engine::Node& section;
    ui::Text& refreshText = section.Add<ui::Text>("refreshText");
    ui::Button& refreshButton = section.Add<ui::Button>("refreshButton");
    engine::Node& mainCarouselObject = section.Add("tiles");
    engine::Tween fade;

    CarouselKeyModel readOnlyCarouselData;
    /// No check is sent before this, in seconds of game time: one is in flight, or the last found
    /// the server's clock behind the device's.
    double nextCheck = 0;
    /// The failed checks of this run that were sent again.
    int retries = 0;
    /// Holds the refresh button back.
    bool refreshing = false;
};

} // namespace game
