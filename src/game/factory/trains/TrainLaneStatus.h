#pragma once

#include "engine/World.h"
#include "game/factory/trains/TrainJourney.h"
#include "game/factory/trains/TrainRecords.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace game {

/// The steps of a train lane's status machine, and of its restore, that the main game's lanes and
/// the live event's take alike: a train pulls in to be loaded and out on its trip or back, each
/// status shows once the train stands still, and a saved trip goes on from its stamp. A lane
/// befriends these steps and keeps what differs (its doors, orders, rewards and trips) to itself.
struct TrainLaneStatus {
    /// A change waits this long for others before the lane's document is written.
    static constexpr double saveDataInterval = 2.5;
    static constexpr double secondsBeforeArrival = 0.2;

    template <class Lane> static void Set(Lane& lane, TrainStatus value) {
        lane.status = value;
        lane.isDeparting = false;
        // It counts once the train is out of sight, but notes a pause from now on. A restored
        // journey waits for the server's time instead.
        if (lane.IsInitialized &&
            (value == TrainStatus::Shipped || value == TrainStatus::Returning)) {
            lane.journey.Start(value == TrainStatus::Shipped ? lane.TripSeconds()
                                                             : lane.ReturnSeconds());
        }
        if (!lane.screens.IsMoving()) {
            Enter(lane);
        }
        lane.OnStatusChanged.Raise(value);
        lane.OnCTANumberChanged.Raise();
    }

    /// Shows the status of a train that has stopped moving.
    template <class Lane> static void Enter(Lane& lane) {
        lane.screens.ShowStatus(lane.status);
        if (lane.status == TrainStatus::Ready) {
            lane.StartRoutine(lane.screens.OpenDoors(lane.Doors));
        } else if (lane.status == TrainStatus::Shipped ||
                   lane.status == TrainStatus::ReadyToCollect) {
            lane.ShowRewardTiles();
        } else if (lane.status != TrainStatus::Returning) {
            lane.SetLockedState();
        }
    }

    template <class Lane> static void PullIn(Lane& lane) {
        lane.journey.TimeTraveled = lane.journey.TotalTimeTraveled = 0;
        lane.screens.Move(true, [&lane] { Enter(lane); });
        Set(lane, TrainStatus::Ready);
        lane.SetRequirementAndReward();
    }

    template <class Lane> static void PullOut(Lane& lane, TrainStatus next) {
        lane.screens.Move(false, [&lane] { Enter(lane); });
        Set(lane, next);
    }

    /// Stamps a departure with the server's time, once it is told, with `fallback` until then.
    template <class Lane>
    static void Stamp(Lane& lane, engine::DateTime fallback, std::function<void()> then) {
        lane.journey.Stamp(lane.clock, &lane, fallback, [&lane, then] {
            if (then) {
                then();
            }
            lane.SavePlayfabTrainData();
        });
    }

    /// The lane's frame: the trip counts down while the train is out of sight, and a change is
    /// written once it has rested.
    template <class Lane> static void Tick(Lane& lane) {
        if (lane.journey.IsRunning() && !lane.screens.IsMoving()) {
            Advance(lane);
        }
        if (lane.IsDataNeededTobeSaved &&
            engine::GameTime() - lane.SaveDataTimeStamp >= saveDataInterval) {
            lane.WriteIfDue();
        }
    }

    template <class Lane> static void Advance(Lane& lane) {
        bool travelled = false;
        const TrainJourney::Step step = lane.journey.Advance(travelled);
        if (travelled) {
            lane.SavePlayfabTrainData();
        }
        const bool isOutward = lane.status == TrainStatus::Shipped;
        if (step == TrainJourney::Step::SecondsChanged) {
            if (isOutward) {
                lane.screens.ShowTripLeft(lane.journey.SecondsLeft());
            } else {
                lane.ShowReturnTime();
            }
        } else if (step == TrainJourney::Step::Over && isOutward) {
            lane.journey.TotalTimeTraveled = 0;
            Set(lane, TrainStatus::ReadyToCollect);
            lane.SavePlayfabTrainData();
        } else if (step == TrainJourney::Step::Over) {
            lane.screens.TrainReturningInstantBtn.SetActive(false);
            lane.After(secondsBeforeArrival, [&lane] { PullIn(lane); });
        }
    }

    template <class Lane> static void TimeTravel(Lane& lane, int seconds) {
        if (lane.status == TrainStatus::Shipped || lane.status == TrainStatus::Returning) {
            lane.journey.OnTimeTravel(seconds);
        }
    }

    /// After a pause the trip waits for the server's time again.
    template <class Lane> static void Pause(Lane& lane, bool paused) {
        if (lane.journey.OnApplicationPause(paused)) {
            lane.journey.Stop();
            lane.screens.TrainReturningInstantBtn.SetActive(false);
            lane.clock.InsistUnlessReloading(
                &lane, [&lane](engine::DateTime now) { lane.ResumeJourney(now); });
        }
    }

    /// The part of the lane's save document that both kinds of lane write alike.
    template <class Saved, class Lane> static Saved SaveData(const Lane& lane) {
        Saved data;
        data.ID = lane.ID;
        data.Status = lane.status;
        data.RewardID = lane.RewardID;
        data.RewardQuantity = lane.RewardQuantity;
        data.Destination = lane.Destination;
        data.InstantReturnCost = lane.InstantReturnCost;
        data.ShipmentsCollected = lane.ShipmentsCollected;
        data.TotalInstantReturn = lane.TotalInstantReturn;
        if (lane.status == TrainStatus::Shipped || lane.status == TrainStatus::Returning) {
            (lane.status == TrainStatus::Shipped ? data.ShippedTimeStamp
                                                 : data.ReturningTimeStamp) =
                lane.journey.timeStamp.ToUsText();
            data.TotalTimeTraveled = lane.journey.TotalTimeTraveled;
        }
        return data;
    }

    /// Restores the lane from its save document, or locks it when it has none.
    template <class Lane, class Saved> static void Init(Lane& lane, const Saved* saved) {
        lane.SaveDataTimeStamp = engine::GameTime();
        if (saved) {
            lane.ShipmentsCollected = saved->ShipmentsCollected;
            lane.TotalInstantReturn = saved->TotalInstantReturn;
            lane.InstantReturnCost = saved->InstantReturnCost;
            lane.Destination = saved->Destination;
            lane.RewardID = saved->RewardID;
            lane.RewardQuantity = saved->RewardQuantity;
            lane.Restore(*saved);
        } else {
            Set(lane, TrainStatus::Locked);
        }
        lane.IsInitialized = true;
        lane.CheckAllRequirements();
    }

    /// Puts a saved trip back on its way from its stamp, once the server's time is known; until
    /// then the lane offers no instant return. A stamp that cannot be read takes `fallback`, or
    /// throws without one.
    template <class Lane, class Saved>
    static void RestoreTrip(Lane& lane, const Saved& saved,
                            std::optional<engine::DateTime> fallback) {
        const auto& stamp = saved.Status == TrainStatus::Returning ? saved.ReturningTimeStamp
                                                                   : saved.ShippedTimeStamp;
        std::optional<engine::DateTime> start = engine::DateTime::Parse(stamp.value_or(""));
        if (!start) {
            start = fallback;
        }
        if (!start) {
            throw std::runtime_error(fmt::format("Train {} has no readable time stamp", lane.ID));
        }
        lane.journey.timeStamp = *start;
        lane.journey.TotalTimeTraveled = saved.TotalTimeTraveled;
        lane.screens.TrainReturningInstantBtn.SetActive(false);
        lane.clock.Insist(&lane, [&lane](engine::DateTime now) { lane.ResumeJourney(now); });
    }
};

/// Shipped, arrived or returning: a saved status whose train is away from the depot.
constexpr bool IsUnderWay(TrainStatus status) {
    return status == TrainStatus::Shipped || status == TrainStatus::ReadyToCollect ||
           status == TrainStatus::Returning;
}

} // namespace game
