#pragma once

#include "server/export/ExportPlan.h"
#include "server/storage/Storage.h"

namespace server {

/// A rival's points in a race at a time. The rival's id and the race's number choose a total
/// around the plan's median and a pace that speeds up and slows down through the race; the points
/// grow in whole shipments, never fall, and stop at the race's end.
std::int64_t RivalPoints(const RaceRivalPace& pace, const Race& race, PlayerKey rival,
                         engine::DateTime now);

/// The sum of a rival's points in the season's races up to that time.
std::int64_t RivalSeasonPoints(const ExportPlan& plan, const Season& season, PlayerKey rival,
                               engine::DateTime now);

/// Brings the rivals' points in the race up to that time, for a reader of the race's board only:
/// the season's board is brought up to date by its own readers. `rivals` are generated players,
/// as `Storage::Rivals` gives them: what they hold is read as theirs.
void WriteRivalRacePoints(Storage& storage, const ExportPlan& plan, const Race& race,
                          const std::vector<PlayerKey>& rivals, engine::DateTime now);

/// Brings the rivals' points in the season up to that time, for a reader of the season's board.
void WriteRivalSeasonPoints(Storage& storage, const ExportPlan& plan, const Season& season,
                            const std::vector<PlayerKey>& rivals, engine::DateTime now);

/// Brings the rivals on a board read by its statistic's name up to that time, as the calls of
/// the export race would, if it is the board of a season that has started; any other board is
/// left as it stands.
void WriteRivalPointsOfBoard(Storage& storage, const Content& content, const std::string& statistic,
                             engine::DateTime now);

/// Brings the rivals' points in the race, and in its season, up to that time.
void WriteRivalPoints(Storage& storage, const ExportPlan& plan, const Race& race,
                      const std::vector<PlayerKey>& rivals, engine::DateTime now);

} // namespace server
