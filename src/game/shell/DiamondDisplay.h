#pragma once

#include "engine/Node.h"
#include "game/shell/FloatingAmount.h"

#include <string_view>

namespace game {

class TopBar;

/// Announces diamonds gained and spent. It never changes the wallet.
class DiamondDisplay : public engine::Node {
public:
    explicit DiamondDisplay(TopBar& bar);

    void AddDiamonds(double add, std::string_view diamondSource = {});
    void SpendDiamonds(double spend, std::string_view sink = {});

private:
    FloatingAmount added;
    FloatingAmount spent;
};

} // namespace game
