#pragma once

#include "engine/Json.h"

namespace server {

class Player;

/// One line of a chest or of another list of rewards.
struct RewardLine {
    std::string rewardType;
    std::string rarity;
    int quantity = 0;

    ENGINE_RECORD(RewardLine, rewardType, rarity, quantity);
};

using RewardLines = std::vector<RewardLine>;

/// The form that clients read, in which the quantity is text too.
engine::Json LinesForClient(const RewardLines& lines);
/// Adds to the line of the same reward, if there is one.
void AddLine(RewardLines& lines, const RewardLine& line);
/// Workers, resources and super managers live in the save, so the client credits them.
bool IsCreditedByClient(const std::string& rewardType);
/// Grants all lines but those that the client credits.
void GrantLines(Player& player, const RewardLines& lines);

} // namespace server
