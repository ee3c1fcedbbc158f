#pragma once

#include "engine/ui/Window.h"

namespace game {

/// The chance of each card in a pack of random cards, as the server tells it.
class CardOddsWindow : public ui::Window {
public:
    CardOddsWindow();

    void OpenCardOdds();
    void CloseCardOdds() { SetEnabled(false); }

private:
    /// A text for each card, named by its id in the odds.
    engine::Node& odds = Add("odds");
};

} // namespace game
