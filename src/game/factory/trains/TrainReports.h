#pragma once

#include "engine/Event.h"
#include "game/factory/trains/TrainRecords.h"

#include <deque>
#include <functional>

namespace game {

/// A depot's shipment reports, sent one at a time in their order. A failed one is dropped and the
/// next goes on. The main game's depot and the live event's send them to functions of their own.
class TrainReports {
public:
    /// Sends one report and calls `answered` with whether the server took it.
    using Sender = std::function<void(const TrainEventProgress&, std::function<void(bool)>)>;

    explicit TrainReports(Sender sender) : sender(std::move(sender)) {}

    void Queue(const TrainEventProgress& progress);
    /// A report of that kind for that train waits or is under way.
    bool Holds(int trainId, TrainEventProgress::Kind kind) const;

    /// With the lane's number, when the server has taken the report.
    engine::EventOf<int> OnTrainSent;
    engine::EventOf<int> OnTrainRewardCollected;
    /// After every answer, taken or not.
    engine::EventOf<int> OnAnswered;

private:
    void SendNext();

    Sender sender;
    /// The first is the one under way.
    std::deque<TrainEventProgress> waiting;
};

} // namespace game
