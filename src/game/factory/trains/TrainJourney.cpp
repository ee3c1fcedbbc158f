/*
 * Counts a train's time away from a server stamp plus the time travel applied so far. OnTimeTravel
 * only collects seconds; Advance moves them into the countdown and the running total, from which
 * Resume rebuilds the count.
 */
#include "game/factory/trains/TrainJourney.h"

namespace game {

void TrainJourney::Resume(engine::DateTime serverTime, int seconds) {
    // A trip of 600 s stamped 200 s ago, with 100 s travelled, has 300 s left.
    countdown.Start(seconds, (serverTime - timeStamp).TotalSeconds() + TotalTimeTraveled);
}

TrainJourney::Step TrainJourney::Advance(bool& travelled) {
    travelled = false;
    // Emptied as it is read, so the same time travel is not applied twice.
    if (const int skipped = std::exchange(TimeTraveled, 0); skipped > 0) {
        countdown.Skip(skipped);
        TotalTimeTraveled += skipped;
        travelled = true;
    }
    const bool changed = countdown.Advance();
    if (countdown.IsOver()) {
        countdown.Stop();
        return Step::Over;
    }
    return changed ? Step::SecondsChanged : Step::Running;
}

void TrainJourney::Stamp(ServerClock& clock, engine::Owner owner, engine::DateTime fallback,
                         std::function<void()> then) {
    // Set before the request, so a stamp is there to be saved while the answer is pending.
    timeStamp = fallback;
    const auto finish = [then] {
        if (then) {
            then();
        }
    };
    clock.Fetch(
        owner,
        [this, finish](engine::DateTime now) {
            timeStamp = now;
            finish();
        },
        [finish](const std::string&, bool wasLastTry) {
            // Earlier failures are passed over, as another try follows; going on here would run
            // `then` too soon.
            if (wasLastTry) {
                finish();
            }
        });
}

} // namespace game
