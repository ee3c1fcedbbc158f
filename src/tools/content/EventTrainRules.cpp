/*
 * Checks the settings of the event's trains: unlock price, reward bands, destinations, doors and
 * points. CheckEventTrains loads one settings title per train, makes sure that the levels of a run
 * find a band, and passes the bands to CheckBand, which ends with CheckDoors.
 * CheckSingleTrainDepot applies only if the event data switches that depot on; it then tests the
 * first train's settings again, with a different band lookup and the main game's levels.
 */
#include "game/core/Formatting.h"
#include "game/core/ResourceRef.h"
#include "game/event/features/trains/EventTrainController.h"
#include "game/event/features/trains/MGNEventTrainController.h"
#include "tools/content/ContentCheck.h"

namespace content {
namespace {

using namespace game;
using namespace game::MGNEvent;

constexpr int secondsPerDay = 86400;
/// The event's levels that a run reaches.
constexpr int highestEventLevel = 21;
/// The main game's levels at which a player may enter an event.
constexpr int highestMainLevel = 100;

// Being listed is not enough: the entry's icon must also have a picture, or the reward counts as
// unknown.
bool InRegistry(int id) {
    const auto* row = FindRow(ResourceRef::Instance().Resources, &ResourceInfo::ID, id);
    return row && Check::HasPicture(row->Icon);
}

/// Train n asks only for the resources of the first n buildings, and for each of them.
void CheckDoors(Check& check, int train, const EventTrainRewardTable& band) {
    for (int type = 1; type <= eventTrainLanes; ++type) {
        const auto* multiplier =
            FindRow(band.RequirementMultipliers, &EventTrainRequirementMultiplier::Type, type);
        // Compares two yes-or-no values, so a missing factor and a surplus one both fail. For
        // train 2, types 1 and 2 must have a factor and any higher type must have none.
        check.Require((multiplier != nullptr) == (type <= train),
                      "{}: train {} needs door type {} exactly when it is no higher", band.ID,
                      train, type);
        // A missing factor passes here, as the check above has already judged whether it should
        // exist.
        check.Require(!multiplier || (multiplier->Min > 0 && multiplier->Max >= multiplier->Min),
                      "{}: door type {} needs a factor above 0", band.ID, type);
    }
}

void CheckBand(Check& check, int train, const EventTrainRewardTable& band,
               const std::vector<TrainRewardType>& types) {
    check.Require(!band.Destinations.empty(), "{} needs destinations", band.ID);
    for (const TrainDestinationInfo& place : band.Destinations) {
        // Sorting the two times lets one test cover both directions: 3600 out and 7200 back gives
        // least 3600 and most 7200. Each must be above zero, and exactly 86400 already fails.
        const auto [least, most] = std::minmax(place.TimeInSec, place.ReturnTimeInSec);
        check.Require(least > 0 && most < secondsPerDay, "{}: {} must be under a day away", band.ID,
                      place.Name);
    }
    // A single row may weigh 0, but the sum may not, or nothing could be drawn by weight. Rows of
    // 0, 30 and 70 add up to 100 and pass; an empty table adds up to 0 and fails after the loop.
    int weights = 0;
    for (const TrainTableInfo& row : band.RewardTable) {
        weights += row.Weight;
        check.Require(row.Weight >= 0 && row.MinQuantity > 0 && row.MaxQuantity >= row.MinQuantity,
                      "{}: row {} needs a quantity from 1", band.ID, row.ID);
        // The id must be known twice over: as a train reward type and as a registry entry with a
        // picture.
        check.Require(FindRow(types, &TrainRewardType::ID, row.ID) && InRegistry(row.ID),
                      "{}: {} is no reward that the event can give", band.ID, row.ID);
    }
    check.Require(weights > 0, "{} needs rewards of some weight", band.ID);
    CheckDoors(check, train, band);
}

void CheckEventTrains(Check& check) {
    // The reward types are common to all trains, so they are read once before the loop.
    const auto types = check.Title<TrainRewardTypeInfo>("TrainRewardTypes").TrainRewardTypes;
    for (int train = 1; train <= eventTrainLanes; ++train) {
        const auto info =
            check.Title<EventTrainRewardInfo>(fmt::format("Event1Train{}Settings", train));
        // The number in the title's name and the one inside the data must agree, which catches
        // settings copied from another train without changing the id.
        check.Require(info.TrainID == train, "the settings of event train {} name another", train);
        check.Require(ResourceRef::FindBusinessResourceInfo(info.UnlockResourceDataName) != nullptr,
                      "event train {}: no resource {}", train, info.UnlockResourceDataName);
        check.Require(ParseScaleText(info.UnlockCost) > 0, "event train {}: no price", train);
        // The smallest price must be at least 1, and the two ratios may be equal but not reversed.
        check.Require(info.InstantReturnMinValue >= 1 &&
                          info.InstantReturnMaxRatio >= info.InstantReturnMinRatio,
                      "event train {}: the instant return needs a price", train);
        // There is no band to fall back on.
        for (int level = 1; level <= highestEventLevel; ++level) {
            check.Require(FindEventBand(info, level) != nullptr,
                          "event train {} has no band for level {}", train, level);
        }
        // Goes through the bands themselves rather than the levels, so a band that no level above
        // selects is checked as well.
        for (const EventTrainRewardTable& band : info.TrainRewardTables) {
            CheckBand(check, train, band, types);
        }
    }
    const auto definition = check.content.TitleData("EventOneData");
    const auto points = engine::FromJson<EventPointsData>(definition.at("EventPoints"));
    // Each train must give points, while the extra points per level may be 0.
    check.Require(points.TrainOne > 0 && points.TrainTwo > 0 && points.TrainThree > 0 &&
                      points.PointsPerLevel >= 0,
                  "every event train needs its points");
}

/// An event whose data chooses the single-train depot runs the first train on the main game's
/// levels: every one of them needs a band, by its range or the "default" one, with resources for
/// the doors.
void CheckSingleTrainDepot(Check& check) {
    const auto definition = check.content.TitleData("EventOneData");
    const auto chosen = definition.find("SingleTrainDepot");
    // The setting is optional: leaving it out passes and means the same as false below.
    check.Require(chosen == definition.end() || chosen->is_boolean(),
                  "EventOneData: SingleTrainDepot must be true or false");
    // The end test must come first, since only a found entry can be dereferenced. A value that is
    // not a boolean does not equal true, so after being reported it ends the rule as well.
    if (chosen == definition.end() || *chosen != true) {
        return;
    }
    const auto info = check.Title<EventTrainRewardInfo>("Event1Train1Settings");
    for (int level = 1; level <= highestMainLevel; ++level) {
        const EventTrainRewardTable* band = FindSingleDepotBand(info, level);
        // The lookup may return null, so the band is tested before its doors. The factors
        // themselves are checked by CheckEventTrains, which reads the same settings for train 1.
        check.Require(band && !band->RequirementMultipliers.empty(),
                      "the single-train depot has no band with doors for main level {}", level);
    }
}

// The depot is a rule of its own, so its findings are kept apart from those of the regular trains.
const Rule rules[] = {{"EventTrains", CheckEventTrains},
                      {"EventSingleTrainDepot", CheckSingleTrainDepot}};

} // namespace
} // namespace content
