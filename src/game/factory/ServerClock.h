#pragma once

#include "engine/Component.h"
#include "engine/DateTime.h"

#include <optional>

namespace game {

/// Asks the backend for its time, one request at a time and with up to three repetitions.
class ServerClock : public engine::Component {
public:
    using Told = std::function<void(engine::DateTime)>;
    /// Follows every failed try, with the error's report.
    using Failed = std::function<void(const std::string& report, bool wasLastTry)>;

    /// An answer is handed out again, as it was, for that many seconds of play.
    explicit ServerClock(double reuseSeconds) : reuseSeconds(reuseSeconds) {}

    void Fetch(engine::Owner owner, Told told, Failed failed);
    /// For those who cannot go on without the real time: starts over for as long as it takes.
    void Insist(engine::Owner owner, Told told);
    /// Insists after a long absence, unless the game reloads as it mostly does then. To act in the
    /// few frames before a reload would lose what the main save counts of it.
    void InsistUnlessReloading(engine::Owner owner, Told told);
    /// The latest time that the server has told this clock or the game's root.
    engine::DateTime LastKnown() const;

protected:
    void OnApplicationPause(bool paused) override;

private:
    struct Caller {
        engine::Owner owner;
        Told told;
        Failed failed;
    };

    void GetServerTime();
    void OnTime(engine::DateTime time);
    void OnFailure(const std::string& report);

    const double reuseSeconds;
    std::vector<Caller> callers;
    engine::DateTime ServerTimeNow;
    /// The game time of the last answer, while that may be reused.
    std::optional<double> answeredAt;
    int RetryCounter = 0;
};

} // namespace game
