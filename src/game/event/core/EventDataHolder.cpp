/*
 * Puts the newest holder in force by destroying the one before it, and has the controller keep it
 * alive through scene changes.
 */
#include "game/event/core/EventDataHolder.h"

#include "game/backend/PlayFabController.h"
#include "game/event/core/EventTables.h"

namespace game {

void EventDataHolder::OnCreate() {
    if (EDH) {
        EDH->Destroy();
    }
    EDH = this;
    PlayFabController& gateway = *PlayFabController::PFC;
    gateway.DontDestroyOnLoad(*this);
}

const EventDataHandler::LiveEventData& EventDataHolder::ThisEventData() const {
    return *eventOneData;
}

} // namespace game
