#pragma once

#include <string>

namespace game {

/// "1st" to "5th" for the first five ranks, "Top N" for a tier of more.
std::string RankTierTitle(int rank);
/// A board row's place, from a zero-based position.
std::string RowRankText(int position);

} // namespace game
