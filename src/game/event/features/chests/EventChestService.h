#pragma once

#include "engine/Lifetime.h"
#include "game/rewards/ChestRecords.h"

#include <functional>

/// How the live event's features hand the player a chest. The event's chest service shows it,
/// obtains its contents when the player opens it, credits what lives in the event's own economy
/// (cash, workers, resources, upgrade cards) once, writes the event save after crediting, and does
/// the bookkeeping of where the chest came from. Chests handed over while one is on screen wait
/// their turn, oldest first.
namespace game {

/// Where an event chest comes from, which decides what follows its opening. Name only what
/// applies: `{.isPurchase = true, .container = instanceId}`.
struct EventChestSource {
    bool quest = false;
    /// Opened as one of the event's timed free chests; its opening moves their counter on.
    bool freeChest = false;
    /// Bought in the event shop.
    bool isPurchase = false;
    /// A train's reward.
    bool levelComplete = false;
    /// A reward tile's prize.
    bool spinWheel = false;
    /// A bought chest that an earlier run left unopened.
    bool unclaimed = false;
    /// The item instance that the server uses up: a bought chest's instance id. Empty for a chest
    /// that is a reward rather than an owned item.
    std::string container{};
    /// A quest's chest: the quest's id as text and the level whose states hold it.
    std::string questId{};
    int questLevel = 0;
    /// The quest's own step once its chest is opened and the service has marked it "Collected" in
    /// the event save's quest states: the quest counts itself among the completed quests, applies
    /// its state (queues its grant, checks the level) and reports its progress. The service then
    /// writes the save, and again once the contents are credited. Called once, and only while
    /// `questOwner` lives.
    engine::Owner questOwner{};
    std::function<void()> onQuestCollected{};
};

/// A chest whose contents the server draws and grants when it is opened ("OpenEventContainer").
/// `chestId` is "common_chest", "uncommon_chest", "epic_chest", "legendary_chest" or
/// "blueprints_chest" (`ChestIdOfWord("Epic")` gives "epic_chest"); anything else opens as common.
/// Nothing happens outside the event scene.
void GrantEventChest(const std::string& chestId, EventChestSource from);

/// A chest whose contents the server drew ahead of time (a quest's). It opens without a call;
/// the server grants the contents later through the quest's queued grant.
void GrantPrebuiltEventChest(const std::string& chestId, EventChestSource from,
                             RewardLines contents);

/// Whether a chest is on screen or waiting for its turn.
bool EventChestPending();

} // namespace game
