/*
 * Works as a queue whose front entry is the report in flight: `Queue` starts sending only when
 * nothing else waits, and each answer removes the front, sends the next and then raises the
 * events.
 */
#include "game/factory/trains/TrainReports.h"

#include <algorithm>

namespace game {

void TrainReports::Queue(const TrainEventProgress& progress) {
    waiting.push_back(progress);
    if (waiting.size() == 1) {
        SendNext();
    }
}

bool TrainReports::Holds(int trainId, TrainEventProgress::Kind kind) const {
    return std::ranges::any_of(waiting, [trainId, kind](const TrainEventProgress& progress) {
        return progress.ID == trainId && progress.EventType == kind;
    });
}

void TrainReports::SendNext() {
    sender(waiting.front(), [this](bool accepted) {
        // Copied before the pop destroys the entry, as the events below still need its ID and
        // kind.
        const TrainEventProgress sent = waiting.front();
        waiting.pop_front();
        if (!waiting.empty()) {
            SendNext();
        }
        if (accepted) {
            (sent.EventType == TrainEventProgress::Sent ? OnTrainSent : OnTrainRewardCollected)
                .Raise(sent.ID);
        }
        OnAnswered.Raise(sent.ID);
    });
}

} // namespace game
