#pragma once

#include "engine/Record.h"
#include "engine/ui/Window.h"

namespace game {

class PuffVideoOffer;

/// The flying bonus: a dragon that crosses the main screen now and then and, when it is tapped,
/// leaves what the server has chosen for it.
class EngagementReward : public ui::Window {
public:
    /// The drop that is on its way or lies uncollected; the latter is stored under "PuffDrop".
    struct PuffReward {
        /// "Normal" or "Video".
        std::string type;
        std::string rewardType;
        std::string quantity;
        ENGINE_RECORD(PuffReward, type, rewardType, quantity);
    };

    EngagementReward();

    void FastForwardPuff(double secondsAway) { timeTillSpawn -= secondsAway; }
    void TestPuff() { timeTillSpawn = 0; }
    void DropVideoReward(bool isUnclaimed);
    /// Called by a tile that has been taken.
    void OnDropClaimed();
    /// No control opens this panel: a video that fails to show gives its drop all the same.
    void OpenVideoAdError() { adError.SetEnabled(true); }
    void CloseVideoAdError() { adError.SetEnabled(false); }

    PuffVideoOffer& offer;

protected:
    void Start() override;
    void Update() override;

private:
    // --- When it comes ---
    double GetNextSpawn() const;
    void DragonSpawner();
    void GetPuff();
    void ResetPuff();

    // --- The flight ---
    void StartAnimation();
    void RestartAnimation();
    void OnRewardClick();

    // --- The drop ---
    void UnclaimedRewards();
    void PresentNormal();
    void AddTile(const std::string& rarity, engine::Vec2 place);
    void CollectExistingRewards();
    void GrantPuffRewards();

    ui::Button& dragon = Add<ui::Button>("DragonBody");
    engine::Node& puffRewardPanel = Add("puffRewardPanel");
    ui::Window& adError = Add<ui::Window>("VideoAdError", "shop/AdErrorPopup", ui::Layer::Popup);
    engine::Tween flight;
    PuffReward drop;
    double timeTillSpawn = 0;
    bool dragonTimer = false;
    bool dragonActive = false;
    bool granting = false;
};

/// The seconds until the next flight, from the interval that catches have lengthened.
double PuffInterval(double storedSeconds, int playerLevel, float researchTotal);
/// The interval after one more catch.
double PuffIntervalAfterCatch(double storedSeconds);

/// The dragon's flight, from below the screen to the top bar, short of which it fades away;
/// `gone` follows its end. The main game's dragon and the live event's fly alike.
engine::Tween FlyDragon(engine::Component& host, ui::Button& dragon, std::function<void()> gone);

} // namespace game
