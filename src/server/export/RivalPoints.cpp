#include "server/export/RivalPoints.h"

#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace server {

std::int64_t RivalPoints(const RaceRivalPace& pace, const Race& race, PlayerKey rival,
                         engine::DateTime now) {
    engine::Random random(static_cast<std::uint64_t>(rival) * 0x100000001b3ULL ^
                          static_cast<std::uint64_t>(race.number) * 0x9e3779b97f4a7c15ULL);
    // Three uniform draws are near enough to a normal one for a spread of skill.
    const double normal = (random.Fraction() + random.Fraction() + random.Fraction() - 1.5) * 2;
    const double total = pace.MedianPoints * std::exp(pace.Spread * normal);
    // Even a slow rival ships a score of times in a race.
    constexpr double fewestShipments = 20;
    const int shipment =
        std::max(1, std::min(random.Range(pace.SmallestShipment, pace.LargestShipment + 1),
                             static_cast<int>(total / fewestShipments)));
    const int bursts = random.Range(3, 10);
    const double phase = random.Fraction() * 2 * std::numbers::pi;

    const double length = (race.end - race.start).TotalSeconds();
    const double elapsed =
        length > 0 ? std::clamp((now - race.start).TotalSeconds() / length, 0.0, 1.0) : 1.0;
    // A whole number of waves, each no deeper than the steady pace, so that the share done grows
    // from 0 to 1 without ever falling.
    constexpr double depth = 0.9;
    const double wave = 2 * std::numbers::pi * bursts;
    const double done =
        elapsed + depth * (std::sin(wave * elapsed + phase) - std::sin(phase)) / wave;
    return static_cast<std::int64_t>(std::floor(total * std::clamp(done, 0.0, 1.0) / shipment)) *
           shipment;
}

std::int64_t RivalSeasonPoints(const ExportPlan& plan, const Season& season, PlayerKey rival,
                               engine::DateTime now) {
    std::int64_t points = 0;
    for (int number = (season.number - 1) * plan.RacesPerSeason + 1;
         number <= season.number * plan.RacesPerSeason; ++number) {
        const Race race = RaceNumbered(plan, number);
        if (race.start < now) {
            points += RivalPoints(plan.RivalPace, race, rival, now);
        }
    }
    return points;
}

namespace {

/// Writes the points of each rival on one board. What they hold is read once, so that only the
/// points that moved are written, and a rival who holds none is given its points, nought
/// included, to stand on the board.
void WriteBoard(Storage& storage, const std::string& statistic,
                const std::vector<PlayerKey>& rivals,
                const std::function<std::int64_t(PlayerKey)>& pointsOf) {
    // The board is ranked next: in memory, the rows written now are ranked as they are written.
    storage.KeepRanks(statistic);
    const std::vector<std::pair<PlayerKey, std::int64_t>> held = storage.RivalValues(statistic);
    std::vector<Storage::StatisticWrite> writes;
    for (const PlayerKey rival : rivals) {
        const std::int64_t points = pointsOf(rival);
        const auto found =
            std::ranges::lower_bound(held, rival, {}, &std::pair<PlayerKey, std::int64_t>::first);
        if (found == held.end() || found->first != rival) {
            writes.push_back({rival, statistic, points, std::nullopt});
        } else if (found->second != points) {
            writes.push_back({rival, statistic, points, found->second});
        }
    }
    storage.SetStatistics(writes);
}

} // namespace

void WriteRivalRacePoints(Storage& storage, const ExportPlan& plan, const Race& race,
                          const std::vector<PlayerKey>& rivals, engine::DateTime now) {
    WriteBoard(storage, race.Statistic(), rivals,
               [&](PlayerKey rival) { return RivalPoints(plan.RivalPace, race, rival, now); });
}

void WriteRivalSeasonPoints(Storage& storage, const ExportPlan& plan, const Season& season,
                            const std::vector<PlayerKey>& rivals, engine::DateTime now) {
    WriteBoard(storage, season.Statistic(), rivals,
               [&](PlayerKey rival) { return RivalSeasonPoints(plan, season, rival, now); });
}

void WriteRivalPointsOfBoard(Storage& storage, const Content& content, const std::string& statistic,
                             engine::DateTime now) {
    // Most boards read by name are not a season's, and need no plan.
    if (!NumberIn(statistic, "Season ", "Exports")) {
        return;
    }
    const ExportPlan& plan = ExportPlan::Of(content);
    const auto season = SeasonOfStatistic(plan, statistic);
    if (season && season->start < now) {
        WriteRivalSeasonPoints(storage, plan, *season, storage.Rivals(), now);
    }
}

void WriteRivalPoints(Storage& storage, const ExportPlan& plan, const Race& race,
                      const std::vector<PlayerKey>& rivals, engine::DateTime now) {
    WriteRivalRacePoints(storage, plan, race, rivals, now);
    WriteRivalSeasonPoints(storage, plan, SeasonOf(plan, race), rivals, now);
}

} // namespace server
