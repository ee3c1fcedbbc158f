#pragma once

#include "engine/ui/Widgets.h"

namespace game {

class Investment;

/// Announces an investment that a rank unlocks.
class NetworthUnlockCard : public engine::Node {
public:
    explicit NetworthUnlockCard(const Investment& currentInvestment);

    /// Fills the list with a card for each investment of that rank.
    static void AddAll(engine::Node& list, int rank);
};

/// One rank of the list, with what it unlocks. It goes once the player holds the rank.
class RankCard : public engine::Node {
public:
    explicit RankCard(int thisRank);

private:
    void UpdateCard();

    int thisRank;
    /// Shown for the rank that the player is working towards.
    ui::Text& currentText = Add<ui::Text>("currentText");
};

} // namespace game
