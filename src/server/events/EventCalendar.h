#pragma once

#include "engine/DateTime.h"
#include "engine/Json.h"

#include <optional>
#include <vector>

namespace server {

class Content;
class Player;
class Storage;

/// One run of a live event, as the plan in `server/EventPlan.json` places it.
struct EventRun {
    int eventId = 0;
    std::string dataName;
    /// Counts the runs from the plan's anchor, from 1.
    int instanceId = 0;
    engine::DateTime start;
    engine::DateTime end;
};

/// The live-event calendar is written around the service's clock, so that an event is always
/// running or coming: runs of `EventDays` follow one another with gaps of `GapDays`, and the plan's
/// events take turns.
namespace EventCalendar {

/// The run before the one in force, that one (running or next), and the one after it.
std::vector<EventRun> RunsAround(const engine::Json& plan, engine::DateTime now);
/// Null for an id that the plan has never had.
std::optional<EventRun> RunOf(const engine::Json& plan, int instanceId);
/// The title data "EventScheduler" for the moment, its dates in the en-US form.
engine::Json Schedule(const engine::Json& plan, engine::DateTime now);
/// The runs as the game is served them: a calendar fixed in the title data, of which an entry
/// that does not read names no run, or else the plan's around the moment.
std::vector<EventRun> ServedRuns(const Content& content, engine::DateTime now);

/// The keys of a player's event progress, cleared when the run it belongs to is over.
const std::vector<std::string>& EventKeys();
/// Once the run of the player's event save is over, records it in the read-only
/// "EventSummaries", once per run, with what it earned, and clears the event's documents, so
/// that the next run starts afresh. A save that does not read is set aside, not lost.
void SettleEndedEvent(Storage& storage, Player& player, const Content& content,
                      engine::DateTime now);

} // namespace EventCalendar
} // namespace server
