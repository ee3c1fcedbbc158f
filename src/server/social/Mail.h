#pragma once

#include "server/Player.h"

namespace server {

/// The one message that the operator can leave for a player, in the player data "Mail", which
/// the client reads with its save and never writes back.
namespace Mail {

inline constexpr const char* key = "Mail";

/// Replaces any earlier message.
void Leave(Player& player, const std::string& body);
/// A message counts as read once a read of the player data has delivered it unread.
void MarkDelivered(Player& player, const platform::Documents& delivered);
/// The message that an answer replies to, which then goes; empty when there is none.
std::string TakeAnswered(Player& player);

} // namespace Mail
} // namespace server
