#include "server/rivals/RivalField.h"

#include "engine/Random.h"
#include "server/Player.h"

#include <cmath>

namespace server {
namespace {

/// The earliest rivals began two months before the service, the latest join in its first days.
constexpr double longestHeadStart = 60;
constexpr double latestJoin = 3;
constexpr double slowest = 0.6;
constexpr double fastest = 1.4;
constexpr double growthSeconds = 60;

engine::Random RandomOf(std::int64_t number) {
    constexpr std::uint64_t mix = 0x2545F4914F6CDD1D;
    return engine::Random(static_cast<std::uint64_t>(number) * mix + 1);
}

/// Most rivals started recently, a few long ago, so that a new player passes many of them early
/// and few later.
double HeadStartDays(int number) {
    const double draw = RandomOf(number).Fraction();
    return draw * draw * (longestHeadStart + latestJoin) - latestJoin;
}

double SpeedOf(PlayerKey key) {
    engine::Random random = RandomOf(key);
    random.Next();
    return slowest + (fastest - slowest) * random.Fraction();
}

} // namespace

void RivalField::Populate(Storage& storage, engine::DateTime now) const {
    std::vector<PlayerKey> rivals = storage.Rivals();
    for (; static_cast<int>(rivals.size()) > count; rivals.pop_back()) {
        storage.DeleteRival(rivals.back());
    }
    for (int number = 0; static_cast<int>(rivals.size()) < count; ++number) {
        const std::string name = RivalName(number);
        if (storage.PlayerNamed(name)) {
            continue;
        }
        const double headStart = HeadStartDays(number);
        rivals.push_back(storage.AddRival(now - engine::TimeSpan::FromDays(headStart), name));
    }
}

bool RivalField::Due(engine::DateTime now) const {
    return !grown ||
           (count > 0 && (now < *grown || (now - *grown).TotalSeconds() >= growthSeconds));
}

namespace {

/// What a rival who has played for that many days holds of the statistic, or none where it holds
/// none yet.
std::optional<std::int64_t> PaceOf(std::string_view statistic, double days) {
    if (statistic == networthStatistic) {
        return RivalPace::NetworthThousands(days);
    }
    if (statistic == levelStatistic) {
        return RivalPace::Level(days);
    }
    const std::int64_t shipments = RivalPace::Shipments(days);
    return shipments > 0 ? std::optional(shipments) : std::nullopt;
}

/// Brings each rival's holding of the statistic to its pace at that time; only what moved is
/// written, all in a few statements.
void Bring(Storage& storage, const char* statistic, std::vector<Storage::RivalStanding>& standings,
           engine::DateTime now) {
    std::vector<Storage::StatisticWrite> writes;
    for (Storage::RivalStanding& rival : standings) {
        const double days = (now - rival.created).TotalDays() * SpeedOf(rival.player);
        if (days <= 0) {
            continue;
        }
        const std::optional<std::int64_t> value = PaceOf(statistic, days);
        if (value && value != rival.value) {
            writes.push_back({rival.player, statistic, *value, rival.value});
            rival.value = value;
        }
    }
    storage.SetStatistics(writes);
}

} // namespace

void RivalField::Grow(Storage& storage, engine::DateTime now) {
    if (!grown) {
        Populate(storage, now);
        stored.reset();
    }
    grown = now;
    // Until this growth has gone through, nothing is known of what is stored.
    std::vector<Storage::RivalStanding> standings =
        stored ? std::move(*stored) : storage.RivalStandings(networthStatistic);
    stored.reset();
    written.reset();
    Bring(storage, networthStatistic, standings, now);
    if (keepsStandings) {
        written = std::move(standings);
    }
}

void GrowRivalBoard(Storage& storage, const std::string& statistic, engine::DateTime now) {
    for (const char* slow : {levelStatistic, shipmentsStatistic}) {
        if (statistic == slow) {
            std::vector<Storage::RivalStanding> standings = storage.RivalStandings(slow);
            Bring(storage, slow, standings, now);
        }
    }
}

void RivalField::Committed() {
    stored = std::exchange(written, std::nullopt);
}

} // namespace server
