#pragma once

#include "server/rewards/CardDraw.h"

namespace server {

/// The contents of a chest: the cash and cards that its contents pop-up promises, and by chance the
/// extras of the table "Chests". An unknown type is a common chest. `required` lines are in it
/// whatever the draw, and count towards the promise.
RewardLines DrawChest(Call& call, const std::string& type, const PlayerProgress& progress,
                      const RewardLines& required = {});

/// What a quest's chest must hold so that no "Automate" quest starves: the chests of the up to
/// three quests before such a quest share the cards and the cash of that line's first speed tier.
RewardLines ManagerFunds(const Content& content, int level, int questId);
/// The same for a level's chest, which provides for an "Automate" quest that opens the next level.
RewardLines ManagerFundsForLevelAfter(const Content& content, int level);

} // namespace server
