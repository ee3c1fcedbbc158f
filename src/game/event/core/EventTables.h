#pragma once

#include "game/backend/Documents.h"
#include "game/event/core/EventCalendarRecords.h"
#include "game/event/core/EventDefinition.h"

namespace game {

/// Written by the service around its clock.
extern const TitleTable<EventSchedules> eventScheduler;
extern const TitleTable<EventInfos> eventInfo;
extern const TitleTable<EventDataHandler::LiveEventData> eventOneData;

} // namespace game
