#pragma once

#include <string>

namespace game {

/// Raises the static store's counters of a capitalised reward kind, and announces cash on the top
/// bar. None of it reaches the wallet or the save.
void RunGrantTable(const std::string& rewardType, double quantity);

} // namespace game
