#include "game/core/PlayerSave.h"

namespace game::MagnorClasses {

void PlayerSave::SetWorkerUnits(double units) {
    if (units < WorkerUnits) {
        const double spent = WorkerUnits - units;
        InvestedWorkers += spent;
        DailyPlacedWorkers += spent;
    }
    // Not an else: a listener of the counter may have changed the balance.
    if (units > WorkerUnits) {
        LifetimeWorkersEarned += units - WorkerUnits;
    }
    WorkerUnits.Store(units, WorkerUnitsChanged);
}

void PlayerSave::SetResource(Observed<double>& balance, const engine::Event& changed,
                             Observed<double>& collected, double units) {
    if (units > balance) {
        collected += units - balance;
    }
    balance.Store(units, changed);
}

} // namespace game::MagnorClasses
