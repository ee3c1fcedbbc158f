/*
 * Runs a reward tile of the event from its appearance to the tap that uses it up. Start settles
 * the name and rarity and builds the look through SetReward; a tap hands a chest on to the chest
 * service, removes the tile and raises the matching static counters. Currency tiles change nothing
 * here beyond those counters.
 */
#include "game/event/features/chests/EventCloudReward.h"

#include "game/event/features/chests/EventChestService.h"
#include "game/rewards/tiles/CloudReward.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/StaticCounters.h"

namespace game {
namespace {

constexpr engine::Vec2 slots[]{{-259, -141}, {0, -141}, {259, -141},
                               {-259, -419}, {0, -419}, {259, -419}};
constexpr float slotMoveDuration = 0.2F;

/// The static store's counters that a granted tile raises. Unlike the main game's tiles, the
/// event's count its cash and blueprints into the collected totals too.
constexpr std::pair<std::string_view, const char*> counters[]{
    {"cash", "CashCollected"},
    {"cash", "LifetimeRewardsCash"},
    {"diamonds", "DiamondsCollected"},
    {"goldStars", "GoldStarsCollected"},
    {"verdonaCoins", "VerdonaCoinsCollected"},
    {"greenhouseBlueprints", "BlueprintsCollected"},
    {"greenhouseBlueprints", "BlueprintsWeedCollected"},
    {"factoryBlueprints", "BlueprintsCollected"},
    {"factoryBlueprints", "BlueprintsExtractsCollected"},
    {"bakeryBlueprints", "BlueprintsCollected"},
    {"bakeryBlueprints", "BlueprintsMunchiesCollected"},
    {"buds", "BudsUnits"},
    {"extracts", "ExtractsUnits"},
    {"munchies", "MunchiesUnits"},
};

constexpr std::string_view openedChests[]{"common_chest", "uncommon_chest", "epic_chest",
                                          "legendary_chest", "blueprints_chest"};

} // namespace

void EventCloudReward::Start() {
    AudioPlayer::RandomCardFX();
    // A null rarity means that the kind is not one of the older cards, and the tile keeps the name
    // and rarity it was given.
    if (const char* cardRarity = OlderCardRarity(rewardType)) {
        rewardName = "Building Upgrade";
        rarity = cardRarity;
    }
    SetReward(rarity);
}

void EventCloudReward::onClick() {
    if (displayOnly) {
        return;
    }
    PlayTapSounds();
    // The event's scene has no super managers to build.
    if (std::ranges::count(openedChests, rewardType) > 0) {
        GrantEventChest(rewardType, {.spinWheel = true});
    }
    Destroy();
    // The loop runs through the whole table because a kind can have several rows: "cash" raises
    // both CashCollected and LifetimeRewardsCash.
    for (const auto& [kind, counter] : counters) {
        if (kind == rewardType) {
            AddToStaticCounter(counter, quantity);
        }
    }
}

void EventCloudReward::MoveToPosition(int slot) {
    if (slot >= 1) {
        // Slots count from 1 and the array from 0: slot 2 takes index 1, and slot 9 is cut to 6
        // and takes index 5.
        moveToPosition = slots[std::min<size_t>(static_cast<size_t>(slot), std::size(slots)) - 1];
    }
    Animate().Append(engine::MoveTo(*this, moveToPosition, slotMoveDuration));
    // At its default of 0.25 seconds the delay outlasts the 0.2 second glide, so the tile changes
    // parent once it has arrived. A panel that is gone by then leaves the parent as it is.
    After(snapToPanelDelay, [this] {
        if (rewardsPanel) {
            SetParent(*rewardsPanel);
        }
    });
}

} // namespace game
