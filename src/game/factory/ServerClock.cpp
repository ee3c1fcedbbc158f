/*
 * Collects those who want the server's time and serves them all with one request. Fetch answers at
 * once while the last answer is young enough; otherwise the caller joins a list, and only the
 * first in it sends the request. An answer empties the list, a failure does so only after the last
 * try, and callers whose owner is gone are skipped.
 */
#include "game/factory/ServerClock.h"

#include "engine/World.h"
#include "game/core/GameHandler.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

constexpr int mostRetries = 3;
constexpr double secondsBetweenTries = 1.5;
constexpr double secondsBeforeStartingOver = 5;
constexpr double secondsForAReload = 3;

} // namespace

void ServerClock::Fetch(engine::Owner owner, Told told, Failed failed) {
    if (answeredAt && engine::GameTime() - *answeredAt < reuseSeconds) {
        told(ServerTimeNow);
        return;
    }
    callers.push_back({std::move(owner), std::move(told), std::move(failed)});
    if (callers.size() == 1) {
        GetServerTime();
    }
}

void ServerClock::Insist(engine::Owner owner, Told told) {
    Fetch(owner, told, [=, this](const std::string&, bool wasLastTry) {
        // Earlier failures need nothing here, since the caller stays in the list while OnFailure
        // repeats the request.
        if (wasLastTry) {
            After(secondsBeforeStartingOver, [=, this] {
                if (owner.IsAlive()) {
                    Insist(owner, told);
                }
            });
        }
    });
}

void ServerClock::InsistUnlessReloading(engine::Owner owner, Told told) {
    After(secondsForAReload, [=, this] { Insist(owner, told); });
}

engine::DateTime ServerClock::LastKnown() const {
    return std::max(ServerTimeNow, GameHandler::GH->timeNowUTC);
}

void ServerClock::OnApplicationPause(bool) {
    // Game time stands still during a pause, so the answer would seem younger than it is.
    answeredAt.reset();
}

void ServerClock::GetServerTime() {
    platform::Backend().GetTime(
        this, [this](const platform::TimeResult& result) { OnTime(result.time); },
        [this](const platform::BackendError& error) { OnFailure(error.Report()); });
}

void ServerClock::OnTime(engine::DateTime time) {
    ServerTimeNow = time;
    answeredAt = engine::GameTime();
    RetryCounter = 0;
    // The list is emptied before the calls, so a callback may fetch again without changing the
    // list that this loop walks.
    for (const Caller& caller : std::exchange(callers, {})) {
        if (caller.owner.IsAlive()) {
            caller.told(time);
        }
    }
}

void ServerClock::OnFailure(const std::string& report) {
    engine::LogError("Server time failed!");
    engine::LogError(report);
    const std::vector<Caller> waiting = callers;
    // Counting from 0 after an answer, the first three failures repeat the request and the fourth
    // is the last.
    const bool wasLastTry = RetryCounter >= mostRetries;
    if (wasLastTry) {
        engine::LogError("Too many retries, stop calling");
        callers.clear();
    } else {
        ++RetryCounter;
        After(secondsBetweenTries, [this] { GetServerTime(); });
    }
    // Walks the copy, because the list may be cleared by now and a callback may add to it.
    for (const Caller& caller : waiting) {
        if (caller.owner.IsAlive()) {
            caller.failed(report, wasLastTry);
        }
    }
}

} // namespace game
