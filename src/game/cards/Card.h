#pragma once

#include "engine/ui/Widgets.h"

namespace game {

/// The small picture of something that is about to unlock. Its maker sets the fields before it
/// first runs; a `NodeView` shows it, 130 x 170.
class Card : public engine::Component {
public:
    Card() { SetView("cards/Card"); }

    std::string title;
    bool isManager = false;
    bool isResidential = false;
    bool isCommercial = false;
    bool isIndustrial = false;
    bool isOther = false;
    ui::Image& icon = Add<ui::Image>("icon");

protected:
    void Start() override;

private:
    ui::Text& titleText = Add<ui::Text>("titleText");
    ui::Text& tagText = Add<ui::Text>("tagText");
};

} // namespace game
