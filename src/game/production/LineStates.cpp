#include "game/production/LineStates.h"

namespace game::LineStates {

int StateOf(const MagnorClasses::BusinessState& line, int lineId, double previousUnits,
            double unlockCost, bool held) {
    if (line.State == Unlocked || lineId == 1 || (previousUnits >= unlockCost && !held)) {
        return Unlocked;
    }
    return previousUnits >= unitsToReveal ? Locked : StandingBy;
}

void Apply(MagnorClasses::BusinessState& line, int state) {
    line.State = state;
    line.IsHidden = line.StandBy = state == StandingBy;
    if (state == Locked) {
        line.ProductionProgress = 0;
    }
    line.IsLocked = state != Unlocked;
}

} // namespace game::LineStates
