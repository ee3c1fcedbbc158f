#include "engine/Random.h"

#include <cmath>

namespace engine {

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

float Random::Range(float min, float max) {
    constexpr float largest = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() >> 40) / largest);
}

double Random::Fraction() {
    // 53 random bits, each a whole number that a double holds exactly, scaled by a power of two:
    // a product, the same number that `ldexp` gives at a fraction of its cost.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

} // namespace engine
