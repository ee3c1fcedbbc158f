#pragma once

namespace game {

struct CycleCount {
    double cycles = 0;
    /// Seconds into the cycle that is still running.
    double remainder = 0;
};

/// What subtracting `speed` from `progress` until it is no longer above it gives, at once. A cycle
/// that is exactly full stays as the remainder.
CycleCount CountCycles(double progress, float speed);

} // namespace game
