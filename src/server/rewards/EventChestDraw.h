#pragma once

#include "server/rewards/RewardLine.h"

namespace engine {
class Random;
}

namespace server {

class Content;

/// What the live event knows of the player when it fills a chest.
struct EventProgress {
    /// The event's own level, 1 to 21.
    int level = 1;
    /// The event's second and third buildings, whose resources a chest may hold.
    bool buildingBUnlocked = false;
    bool buildingCUnlocked = false;
};

/// The contents of an event chest, by the table "Chests" of the event's data: its cash, its
/// stacks of the event's upgrade cards that the level has opened, and by chance its extras. An
/// unknown type is a common chest. The list is never empty: it always holds the cash.
RewardLines DrawEventChest(const Content& content, engine::Random& random, const std::string& type,
                           const EventProgress& progress);

/// Whether the server keeps this kind of reward, so that it grants it; the event's client
/// credits everything else (cash, workers, resources, cards) to its own wallet and save.
bool IsEventInventoryReward(const std::string& rewardType);

} // namespace server
