#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/MoneyFormat.h"

#include <array>

namespace game {

namespace MagnorClasses {
struct PlayerSave;
}

/// Writes the wallet's balances into the texts of the top bar. The bar owns the texts and sets
/// these handles when it is created; one that is left empty is skipped.
class WalletDisplay : public engine::Component {
public:
    using TextHandle = engine::Handle<ui::Text>;

    TextHandle mainCashText;
    TextHandle mainDiamondsText;
    TextHandle workersText;
    TextHandle resourceAText;
    TextHandle resourceBText;
    TextHandle resourceCText;
    /// These two appear with the amount gained or spent, and fade.
    TextHandle addCashText;
    TextHandle spendCashText;

    /// Once, when the handles are set: finds the inline icons and builds the two fades.
    void Prepare();
    void ShowCash(double cash);
    void ShowCashGained(double amount);
    void ShowCashSpent(double amount);
    void CountDiamonds(int from, int to);
    void ShowWorkers(double workers);
    void ShowResources(const MagnorClasses::PlayerSave& save);

private:
    void ShowResource(size_t index, const TextHandle& text, double units,
                      std::string_view lockedName);

    engine::Tween addCashSequence;
    engine::Tween spendCashSequence;
    engine::Tween diamondCount;
    std::array<int, 3> resourceInlineIds{};
    /// What each resource text last showed, so that one changing does not format all three.
    std::array<std::optional<double>, 3> shownResources;
    /// What the shown amounts' texts are made from, so that they are written only when it changes.
    std::array<std::optional<MoneyFormat::TextKey>, 3> shownKeys;
};

} // namespace game
