#include "server/rivals/RivalField.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

namespace server::RivalPace {
namespace {

struct Point {
    double days;
    double value;
};

// The level times are the automatic player's median (docs/content.md). Net worth follows the
// net-worth ladder that such a player climbs, and shipments the trains it sends from level 7.
constexpr Point levels[] = {{0, 1},    {0.0014, 2}, {0.003, 3}, {0.005, 4}, {0.25, 5},
                            {0.75, 6}, {1, 7},      {1.5, 8},   {3, 10},    {5, 12},
                            {11, 15},  {25, 20},    {37, 25},   {48, 30},   {88, 50}};
constexpr Point networth[] = {{0.003, 1},  {0.25, 1e3}, {1, 8e4},    {3, 6e5},   {5, 1.5e6},
                              {11, 6.5e6}, {25, 1.8e7}, {48, 3.5e7}, {100, 1e8}, {365, 1e9}};
constexpr double thousand = 1000;
constexpr Point shipments[] = {{1, 0}, {3, 3}, {5, 12}, {11, 57}, {25, 156}, {365, 2600}};

/// Straight between the points, and flat beyond the last.
double Interpolate(std::span<const Point> curve, double days, bool logarithmic) {
    if (days <= curve.front().days) {
        return days < curve.front().days && logarithmic ? 0 : curve.front().value;
    }
    const auto after = std::ranges::find_if(curve, [&](const Point& p) { return p.days > days; });
    if (after == curve.end()) {
        return curve.back().value;
    }
    const Point& before = *std::prev(after);
    const double share = (days - before.days) / (after->days - before.days);
    if (logarithmic) {
        return std::exp(std::lerp(std::log(before.value), std::log(after->value), share));
    }
    return std::lerp(before.value, after->value, share);
}

} // namespace

std::int64_t Level(double days) {
    return static_cast<std::int64_t>(std::floor(Interpolate(levels, days, false)));
}

std::int64_t NetworthThousands(double days) {
    return std::llround(Interpolate(networth, days, true) / thousand);
}

std::int64_t Shipments(double days) {
    return static_cast<std::int64_t>(std::floor(Interpolate(shipments, days, false)));
}

} // namespace server::RivalPace
