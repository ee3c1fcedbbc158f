#include "game/event/core/EventDataHolder.h"

#include "engine/Log.h"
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
    try {
        ReadKey(gateway._PlayerData, "EventSummaries", Summaries);
    } catch (const engine::JsonError& error) {
        engine::LogError(std::string("EventSummaries: ") + error.what());
    }
}

const EventDataHandler::LiveEventData& EventDataHolder::ThisEventData() const {
    return *eventOneData;
}

} // namespace game
