#pragma once

#include "engine/Record.h"
#include "engine/ui/Window.h"
#include "game/rewards/tiles/RewardTile.h"

namespace game {

/// A drop of the event's flying bonus; a tap credits it to the event's wallet.
class EventPuffReward : public RewardTile {
public:
    void onClick() override;

protected:
    void Start() override { SetReward(rarity); }
};

/// The event's flying bonus: the main game's dragon over the candy business. The server draws
/// what it drops; the client credits it to the event's wallet.
class EventPuff : public ui::Window {
public:
    /// What the dragon carries, stored in the event save's `PuffDrop` until it is collected.
    struct PuffDrop {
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
    void OnDropClaimed(const std::string& drop, double quantity);
    bool IsFlying() const { return dragonActive; }

protected:
    void Start() override;
    void Update() override;

private:
    double StoredInterval() const;
    void GetPuff();
    void OnDragonClick();
    void PresentDrop();
    /// What a drop of that kind is worth now: ten minutes of workers or of a resource.
    double Worth(const std::string& drop, double serverQuantity) const;

    ui::Button& dragon = Add<ui::Button>("DragonBody");
    engine::Node& puffRewardPanel = Add("puffRewardPanel");
    engine::Tween flight;
    std::optional<PuffDrop> carried;
    double timeTillSpawn = 0;
    bool timerSet = false;
    bool dragonActive = false;
    bool asking = false;
};

} // namespace game
