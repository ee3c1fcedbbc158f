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

void RivalField::Grow(Storage& storage, engine::DateTime now) {
    if (!grown) {
        Populate(storage, now);
    }
    grown = now;
    for (const PlayerKey rival : storage.Rivals()) {
        const double days = (now - storage.Account(rival)->created).TotalDays() * SpeedOf(rival);
        if (days <= 0) {
            continue;
        }
        storage.SetStatistic(rival, levelStatistic, RivalPace::Level(days));
        storage.SetStatistic(rival, networthStatistic, RivalPace::NetworthThousands(days));
        if (const std::int64_t shipments = RivalPace::Shipments(days); shipments > 0) {
            storage.SetStatistic(rival, shipmentsStatistic, shipments);
        }
    }
}

} // namespace server
