/*
 * Builds the save for a player who has none stored: the two time stamps take the device's UTC
 * clock, and the level, the session count, the worker units and the listed multipliers start at 1.
 */
#include "game/core/FreshSave.h"

#include "engine/World.h"
#include "game/core/PlayerSave.h"
#include "platform/Services.h"

namespace game {

std::shared_ptr<MagnorClasses::PlayerSave> MakeFreshSave() {
    auto made = std::make_shared<MagnorClasses::PlayerSave>();
    MagnorClasses::PlayerSave& save = *made;
    // One reading of the clock serves both fields, so they start out exactly equal.
    save.SaveTime = save.FirstLogin = engine::DeviceUtcNow();
    save.CurrentVersion = platform::AppVersion();
    save.PlayerLevel = 1;
    save.Sessions = 1;
    save.WorkerUnits = 1;
    // The list holds addresses, so that the loop writes into the save itself and not into copies.
    for (int* multiplier :
         {&save.B1SpeedMultiplier, &save.B1PowerMultiplier, &save.B1MagicPowerMultiplier,
          &save.B1WorkersMultiplier, &save.B2SpeedMultiplier, &save.B2PowerMultiplier,
          &save.B2MagicPowerMultiplier, &save.B2WorkersMultiplier, &save.B3SpeedMultiplier,
          &save.B3PowerMultiplier, &save.B3MagicPowerMultiplier, &save.B3WorkersMultiplier,
          &save.GSpeedMultiplier, &save.GPowerMultiplier, &save.GMagicPowerMultiplier,
          &save.GWorkersMultiplier, &save.B5WorkersMultiplier}) {
        *multiplier = 1;
    }
    return made;
}

} // namespace game
