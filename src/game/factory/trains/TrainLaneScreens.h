#pragma once

#include "engine/Component.h"
#include "engine/ui/Widgets.h"
#include "game/factory/trains/TrainRecords.h"
#include "game/factory/trains/TrainRewardDisplay.h"

#include <array>

namespace game {

/// What a train lane shows, a screen for each state, and the train that pulls in and out between
/// them. The main game's lanes and the live event's show the same.
class TrainLaneScreens {
public:
    explicit TrainLaneScreens(engine::Component& lane);

    void ShowOnly(engine::Node& canvas);
    /// The screen of the state, the train's buttons as they are at its start.
    void ShowStatus(TrainStatus status);
    /// Pulls the train in, with its whistle when it is seen, or out; `stopped` follows once it
    /// stands still.
    void Move(bool in, std::function<void()> stopped);
    bool IsMoving() const { return isMoving; }

    /// Where the train is bound for, or that it has arrived there.
    void ShowJourney(const std::string& destination, bool hasArrived);
    void ShowTripLeft(int seconds);
    void ShowReturnLeft(int seconds);
    /// The instant return's price, in red when the diamonds fall short.
    void ShowInstantPrice(int price, int diamonds);

    /// Closes every door, then opens those still to be loaded one after the other.
    template <class Door> engine::Routine OpenDoors(std::array<Door*, 3> doors) {
        for (Door* door : doors) {
            door->TrainDoorClosed.SetActive(true);
        }
        for (Door* door : doors) {
            door->TrainDoorClosed.SetActive(door->IsLoaded());
            co_await engine::Seconds{secondsBetweenDoors};
        }
    }

    engine::Node& LockedCanvas;
    ui::Text& UnlcokRequirementTxt;
    ui::Button& UnlockBtn;

    engine::Node& TrainEnterCanvas;
    engine::Node& TrainExitCanvas;

    engine::Node& TrainReadyCanvas;
    ui::Text& TrainReadyDescription;
    ui::Text& TrainReadyTimeTxt;
    TrainRewardDisplay& offeredReward;
    ui::Button& AbandonButton;

    engine::Node& TrainSentCanvas;
    ui::Text& TrainSentTimeTxt;
    ui::Text& TrainSentMsgTxt;
    std::array<TrainRewardDisplay*, 3> rewardTiles{};

    engine::Node& TrainReturningCanvas;
    ui::Text& TrainReturningTimeTxt;
    ui::Button& TrainReturningInstantBtn;

private:
    static constexpr double secondsBetweenDoors = 0.15;

    engine::Component& lane;
    bool isMoving = false;
};

} // namespace game
