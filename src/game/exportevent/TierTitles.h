#pragma once

#include <string>
#include <string_view>

namespace game {

/// A tier's title as the player reads it. The calendar names tiers by place ("1st"), by count
/// ("Top 10") or by share ("Top 10%"), and the standings match the backend's rank against those
/// names, so they stay as written there; only what is shown speaks the player's language: "1." and
/// "Top 10 %" in German. A title of any other form is shown as written.
std::string TierTitleText(std::string_view title);
/// A season's name, "Season 2", likewise.
std::string SeasonNameText(std::string_view name);

} // namespace game
