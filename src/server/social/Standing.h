#pragma once

#include "platform/backend/BackendRecords.h"
#include "server/Player.h"

namespace server {

/// The zero-based place of the player on a board; one who is not on it stands where 0 would.
int PositionOf(Storage& storage, const Player& player, const std::string& statistic);

/// The rows around the player, who is in the middle or as near to it as the board's ends allow.
platform::LeaderboardResult RowsAroundPlayer(Storage& storage, const Player& player,
                                             const std::string& statistic, int maxRows);

/// The same among the player's friends and the player alone.
platform::LeaderboardResult FriendRowsAroundPlayer(Storage& storage, const Player& player,
                                                   const std::string& statistic, int maxRows);

/// The rank that a catalog item of the class "leaderboardReward" is for: its first tag, when
/// that is a whole number from 1.
std::optional<int> RankRewardBreakpoint(const platform::CatalogItem& item);

} // namespace server
