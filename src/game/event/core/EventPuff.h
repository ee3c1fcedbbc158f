#pragma once

#include "engine/Record.h"
#include "engine/ui/Window.h"
#include "game/rewards/puff/PuffVideoOffer.h"
#include "game/rewards/tiles/RewardTile.h"
#include "game/shop/ads/AdButtons.h"

namespace game {

struct PuffDropsDay;

/// A drop of the event's flying bonus; a tap credits it to the event's wallet.
class EventPuffReward : public RewardTile {
public:
    void onClick() override;

    /// A video dragon's drop, which the server is not told of.
    bool video = false;

protected:
    void Start() override { SetReward(rarity); }
};

/// The event's flying bonus: the main game's dragon over the candy business. A normal dragon
/// carries what the server draws; a video dragon carries the next of the day's drops, given for a
/// video or to a holder of the puff pass. The client credits both to the event's wallet.
class EventPuff : public ui::Window {
public:
    /// What the dragon carries, stored in the event save's `PuffDrop` until it is collected.
    struct PuffDrop {
        /// "Normal" or "Video".
        std::string type;
        std::string drop;
        double quantity = 0;
        ENGINE_RECORD(PuffDrop, type, drop, quantity);
    };

    EventPuff();

    void FastForwardPuff(double secondsAway) { timeTillSpawn -= secondsAway; }
    /// Lets the dragon come at once.
    void TestPuff() {
        timeTillSpawn = 0;
        timerSet = true;
    }
    void OnDropClaimed(const std::string& drop, double quantity, bool video);
    bool IsFlying() const { return dragonActive; }

    // --- Video dragons ---
    /// Whether the day's half still has a drop for a video dragon.
    bool VideoAvailable() const;
    /// Gives the video dragon's drop; one restored from the save takes no second drop of the day.
    void DropVideoReward(bool unclaimed);
    void CloseVideoAdConfirm() { offer.CloseVideoAdConfirm(); }

    PuffVideoOffer& offer;

protected:
    void Start() override;
    void Update() override;

private:
    double StoredInterval() const;
    void Spawn();
    void GetPuff();
    void StartFlight();
    void OnDragonClick();
    void PresentDrop();
    /// What a drop of that kind is worth now: ten minutes of workers or of a resource.
    double Worth(const std::string& drop, double serverQuantity) const;

    void GenerateDrops();
    std::vector<std::string>* TodaysDrops() const;
    /// A video drop's amount: an hour of workers, or a few levels' worth of cash.
    double VideoQuantity(const std::string& drop) const;
    bool VideoReady() const;

    ui::Button& dragon = Add<ui::Button>("DragonBody");
    engine::Node& puffRewardPanel = Add("puffRewardPanel");
    engine::Tween flight;
    std::optional<PuffDrop> carried;
    double timeTillSpawn = 0;
    bool timerSet = false;
    bool dragonActive = false;
    bool asking = false;
};

/// The video of the event's dragon, on its own placement; it gives the drop also when the video
/// cannot be shown.
class EventPuffAdsButton : public RewardedAdButton {
public:
    explicit EventPuffAdsButton(ui::Button& button)
        : RewardedAdButton(button, "eventPuff", "EventPuffAd") {}

protected:
    int ReportedLevel() const override;
    void OnCompleted() override;
    void OnShowFailed() override;
    /// The event scene has no ad-error pop-up; no other video is loaded.
    void OnLoadFailed() override {}
};

/// The day lists of a run from `start` to `end`: a day for each started day from `today` on, at
/// most a month of them, each half with five drops of workers and five of cash in a shuffled
/// order.
std::vector<PuffDropsDay> PuffDropDays(engine::DateTime start, engine::DateTime end,
                                       engine::DateTime today);

} // namespace game
