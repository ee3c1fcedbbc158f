/*
 * Supplies the notice planner with a function that collects the player's state from the gateway
 * and the calendar each time it is called, so the values are those of that moment.
 */
#include "game/event/core/EventNotices.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/PlayerSave.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventFormulas.h"

namespace game {

LocalPushNotifications::Host EventNotices() {
    const auto gather = [] {
        const PlayFabController& gateway = *PlayFabController::PFC;
        const MagnorClasses::PlayerSave& save = *gateway.PlayerSave;
        LeavingState state{.localNow = engine::DeviceLocalNow(),
                           .playerLevel = save.PlayerLevel,
                           .hasPass = gateway.divozodIdorIsActive,
                           .productionBoost = save.ProductionBoostTimeLeft};
        state.liveEvent = EventController::Notice(state.playerLevel);
        // The cap is filled in only for a running event; a notice of one that is not running keeps
        // its own value.
        if (state.liveEvent && state.liveEvent->running) {
            state.liveEvent->offlineCap = EventFormulas::CatchUpCap(state.hasPass);
        }
        return state;
    };
    return {.gather = gather, .presents = false, .reportsMissingRace = false};
}

} // namespace game
