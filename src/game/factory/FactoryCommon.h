#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/PlayerSave.h"

/// Small things that the factory and the depot both need.
namespace game::FactoryCommon {

MagnorClasses::PlayerSave& Save();
int Diamonds();
/// Counts a lane or a lane's level in the static store.
void CountLaneUpgrade();
/// The divisor that a speed card of that level gives; `percents` is indexed by the level.
float CardSpeedBonus(const std::vector<int>& percents, int level);

/// The picture of a registry row; empty when there is none.
std::string IconOf(int resourceId);
/// "<sprite=N>" for a registry row; empty when there is none.
std::string InlineIconOf(int resourceId);
/// "1H5M3S" with small unit marks; days are dropped, and a 0 is shown only for `zeroSeconds`.
std::string DurationText(int seconds, bool zeroSeconds);
/// The player's name for a good or for an input of one: a line's units are named as the line.
std::string InputName(std::string_view name);
/// "UPGRADE<br>25" and a diamond.
std::string PriceCaption(std::string_view action, int diamonds);

/// The two looks of a button: for what the player can do, and for what they cannot afford.
inline constexpr std::string_view GreenBtn = "buttons/green";
inline constexpr std::string_view WhiteBtn = "buttons/grey";
void SetAffordable(ui::Button& button, bool affordable);
/// Shows the number on a tab's badge, or hides the badge for 0.
void ShowCount(ui::Text& badge, int count);

} // namespace game::FactoryCommon
