#pragma once

#include "engine/ui/Widgets.h"

namespace game {

/// Repeats an action ten times a second while a button is held.
class PressDetector : public engine::Component {
public:
    PressDetector(ui::Button& button, std::function<void()> action);

protected:
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine Repeat();

    std::function<void()> action;
};

} // namespace game
