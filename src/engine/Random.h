#pragma once

#include <cstdint>

namespace engine {

/// Repeatable random numbers: one seed gives one sequence on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    double Fraction();
    std::uint64_t Next();

private:
    std::uint64_t state;
};

} // namespace engine
