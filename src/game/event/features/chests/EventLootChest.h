#pragma once

#include "engine/Component.h"
#include "game/event/features/chests/EventChestService.h"

#include <deque>

namespace game {

class LootChestSeq;

/// A chest that has been handed over and not yet credited. A chest that the server opens is kept
/// in the event save under "EventChestsInHand" until its contents are credited, so that one whose
/// answer was lost is offered again at the next start, and the server answers its resend with
/// what it granted the first time.
struct HeldEventChest {
    std::string chestId;
    /// Names the opening to the server.
    std::string openingId;
    std::string container;
    bool freeChest = false;
    bool isPurchase = false;
    bool levelComplete = false;
    bool spinWheel = false;

    ENGINE_RECORD(HeldEventChest, chestId, openingId, container, freeChest, isPurchase,
                  levelComplete, spinWheel);
};

/// The amounts that the client decides, shown and credited: workers are worth a stretch of the
/// event's workers per second (none for common ones), and a resource is a flat 10000.
void RecomputeEventReward(DisplayRewardModel& line, double workersPerSecond);

/// The event scene's chest service (see `EventChestService.h`). It shows one chest at a time
/// through the main game's opening, `LootChestSeq`, which the scene builds with `Presentation`.
class EventLootChest : public engine::Component {
public:
    // --- Handing a chest over ---
    void SpawnCloudChest(const std::string& type, EventChestSource from);
    void SpawnBufferedChest(const std::string& type, EventChestSource from,
                            RewardLines bufferedRewards);
    bool IsPending() const { return inHand.has_value() || !waiting.empty(); }
    /// Whether a free chest is on screen or waits: the free chests wait for it before the next.
    bool HoldsFreeChest() const;

    // --- Opening ---
    void OnOpenCloudChest();
    void OnOpenServerChestDisplayRewards(RewardLines rewardsList);
    /// A chest opened as a free chest has been granted.
    engine::Event OnFreeChestCollected;
    /// The server refused a free chest, or could not be reached: the free chests may be tapped
    /// again.
    engine::Event OnFreeChestFailed;
    /// Credits the upgrade cards of a chest to the event's card counters; set by the scene.
    std::function<void(const std::string& cardId, int quantity)> creditCards;

    // --- Names ---
    /// Empty for 514, 517 and any number that is no chest's.
    static std::string GetChestType(int type);
    static std::string GetRewardName(std::string_view rewardType);

    /// The main game's opening on the event's wallet, names and pictures.
    static LootChestSeq& Presentation(engine::Node& root);

protected:
    void Start() override;
    void Update() override;

private:
    struct Chest {
        std::string chestId;
        EventChestSource source;
        bool isBuffered = false;
        RewardLines contents;
        std::string openingId;
    };

    void Hand(Chest chest);
    void ShowNext();
    void OfferHeldChests();
    void RequestOpening(Chest chest);
    void OnAnswer(const Chest& chest, const RewardLines& contents);
    void GiveUp(const Chest& chest);
    void CollectQuest(const Chest& chest);
    /// Works the amounts out that the client decides, and credits what lives in the event's
    /// economy. Once per opening.
    void Credit(const std::string& openingId, RewardLines& contents);

    std::vector<HeldEventChest> Held() const;
    void SetHeld(const std::vector<HeldEventChest>& held);
    void Save(const std::string& caller) const;

    std::deque<Chest> waiting;
    std::optional<Chest> inHand;
    RewardLines rewardsListDisplay;
    bool waitToDropRewards = false;
    std::vector<std::string> credited;
    /// Failed calls since the last answer; past ten the opening is given up.
    int openingErrors = 0;
    bool offeredHeld = false;
};

} // namespace game
