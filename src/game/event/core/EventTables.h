#pragma once

#include "game/backend/Documents.h"
#include "game/event/core/EventCalendarRecords.h"
#include "game/event/core/EventDefinition.h"

namespace game {

/// Written by the service around its clock.
extern const TitleTable<EventSchedules> eventScheduler;
extern const TitleTable<EventInfos> eventInfo;
extern const TitleTable<EventDataHandler::LiveEventData> eventOneData;

/// Whether every title table that only the live event reads was read. One that was missing or did
/// not read costs the event, which is then not offered, and never the main game's loading.
bool EventTablesAreSound();

} // namespace game
