#include "game/core/CycleCount.h"

#include <cmath>

namespace game {

CycleCount CountCycles(double progress, float speed) {
    if (progress <= speed) {
        return {0, progress};
    }
    double cycles = std::floor(progress / speed);
    // The division may have come out even, or have been rounded up to a whole number.
    if (std::fma(-cycles, speed, progress) <= 0) {
        --cycles;
    }
    return {cycles, std::fma(-cycles, speed, progress)};
}

} // namespace game
