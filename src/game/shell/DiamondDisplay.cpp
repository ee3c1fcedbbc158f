/*
 * Shows a diamond gain or a spend, one at a time: each hides the other's text before showing its
 * own, and only gains are added to the static counters.
 */
#include "game/shell/DiamondDisplay.h"

#include "game/shell/StaticCounters.h"
#include "game/shell/TopBar.h"

namespace game {

DiamondDisplay::DiamondDisplay(TopBar& bar)
    : added(bar.addedDiamondsText), spent(bar.spendDiamondsText) {}

void DiamondDisplay::AddDiamonds(double add, std::string_view /*diamondSource*/) {
    AddToStaticCounter("DiamondUnits", add);
    AddToStaticCounter("DiamondsCollected", add);
    spent.Hide();
    added.Show("+" + engine::ToText(add));
}

void DiamondDisplay::SpendDiamonds(double spend, std::string_view /*sink*/) {
    added.Hide();
    spent.Show("-" + engine::ToText(spend));
}

} // namespace game
