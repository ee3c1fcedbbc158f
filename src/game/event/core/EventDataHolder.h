#pragma once

#include "engine/Component.h"
#include "engine/Record.h"
#include "game/event/core/EventDefinition.h"

namespace game {

/// What the backend recorded of an event run that has ended, "EventSummaries".
struct EventSummary {
    int EventID = 0;
    int EventInstanceID = 0;
    std::string EndTime;
    int PlayerLevel = 0;
    double CashCollected = 0;
    int CurrentEventPoints = 0;
    bool Claimed = false;

    ENGINE_RECORD(EventSummary, EventID, EventInstanceID, EndTime, PlayerLevel, CashCollected,
                  CurrentEventPoints, Claimed);
};

/// Holds the running event's definition and the player's ended runs across the scenes, from the
/// main scene into the event's and back. The newest holder is in force.
class EventDataHolder : public engine::Component {
public:
    static inline engine::Instance<EventDataHolder> EDH;

    /// Valid for as long as the holder.
    const EventDataHandler::LiveEventData& ThisEventData() const;
    std::vector<EventSummary> Summaries;

protected:
    void OnCreate() override;
};

} // namespace game
