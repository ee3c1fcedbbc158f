#pragma once

#include "server/events/EventCalendar.h"
#include "server/export/Standing.h"

namespace server {

/// The standings of a live event's run: the players' points of the run, ranked among the rival
/// field and the other players into the event's tiers, and the summary that an ended run leaves.
namespace EventStandings {

/// The statistic that holds a run's points, which the event's trains count into.
std::string PointsStatistic(int instanceId);
/// The run that holds the moment strictly, as the calendar served to the game has it.
std::optional<EventRun> RunningRun(const Content& content, engine::DateTime now);
/// The tiers of the event, best first, from the title data "EventInfo".
std::vector<Tier> TiersOf(const Content& content, int eventId);
/// Brings the rivals' points of the run up to the moment, which the run's end stops.
void WriteRivalPoints(Storage& storage, const Content& content, const EventRun& run,
                      engine::DateTime now);
/// The standing points into `tiers`, which must outlive it.
Standing StandingIn(Storage& storage, const Content& content, PlayerKey player, const EventRun& run,
                    const std::vector<Tier>& tiers, engine::DateTime now);

/// What an ended run earned the player, as "EventSummaries" lists it: the milestones below the
/// level reached and the final tier's rewards, each chest an entry of its own. A list with
/// nothing in it counts as claimed.
engine::Json SummaryOf(Storage& storage, const Content& content, PlayerKey player,
                       const EventRun& run, const engine::Json& save, engine::DateTime now);

} // namespace EventStandings
} // namespace server
