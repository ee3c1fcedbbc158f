/*
 * Checks the event's definition and calendar against the registry, the terms, the scenes and the
 * item ids that the event uses. CheckEventLines compares the production lines with the buildings'
 * fixed layout, CheckEventTables tests the upgrade tables, costs, card ids and track rewards, and
 * CheckEventCalendar walks through a year of planned runs. The three rules share no state apart
 * from the term table, which is loaded once, and can run in any order. Inside a rule the order
 * matters: presence and number format are tested before a value is indexed, dereferenced or
 * parsed.
 */
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "game/core/Formatting.h"
#include "game/core/ResourceRef.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventCalendarRecords.h"
#include "game/event/core/EventDefinition.h"
#include "platform/Localization.h"
#include "server/events/EventCalendar.h"
#include "tools/content/ContentCheck.h"

#include <set>

namespace content {
namespace {

using game::EventDataHandler::LiveEventData;
using game::MagnorClasses::BusinessData;

// The table is loaded at the first call and kept, so the many lookups below read the term files
// once.
bool HasTerm(const std::string& key) {
    static const platform::TermTable terms =
        platform::LoadTerms(engine::ContentDirectory() / "terms");
    return terms.contains(key);
}

// Zero counts as an amount, since a line may cost none of a resource; empty text does not. Callers
// that need more than zero must test for it themselves, after this has shown that the text can be
// parsed.
bool IsAmount(const std::string& text) {
    try {
        return !text.empty() && game::ParseScaleText(text) >= 0;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

/// The catch-up waits for all fifteen lines, and the scene has exactly these.
void CheckEventLines(Check& check) {
    const auto data = check.Title<LiveEventData>("EventOneData");
    const auto& lines = data.Businesses;
    std::size_t row = 0;
    for (const game::EventBuilding& building : game::EventBuildings()) {
        for (int id = 1; id <= building.lines; ++id, ++row) {
            // A missing row ends the whole rule, since the next access would read past the end of
            // the list. The checks of the single lines further down are then not reached.
            if (!check.Require(row < lines.size(), "building {} lacks line {}", building.type,
                               id)) {
                return;
            }
            const BusinessData& line = lines[row];
            check.Require(line.Type == building.type && line.Id == id, "{} is out of order",
                          line.Name);
        }
    }
    // After the loops the row equals the number of lines that the buildings call for, so a
    // difference here means surplus lines at the end.
    check.Require(lines.size() == row, "there are {} lines, not {}", lines.size(), row);
    for (const BusinessData& line : lines) {
        // The count includes the line itself, so 1 means unique. A name used twice is reported at
        // both of its lines.
        check.Require(std::ranges::count(lines, line.Name, &BusinessData::Name) == 1,
                      "{} is listed twice", line.Name);
        check.Require(game::ResourceRef::FindBusinessResourceInfo(line.Name) != nullptr,
                      "{} is not in the registry", line.Name);
        // The product needs its own registry entry besides that of the line that makes it.
        check.Require(game::ResourceRef::FindBusinessResourceInfo(line.ProductionName) != nullptr,
                      "{} makes {}, which is not in the registry", line.Name, line.ProductionName);
        check.Require(HasTerm("Event " + line.Name), "{} has no term", line.Name);
        for (const std::string* amount :
             {&line.UnlockCost, &line.BaseCostResourceA, &line.BaseCostResourceB,
              &line.BaseCostResourceC, &line.BaseCostResourceD, &line.BaseCostPrevious}) {
            check.Require(IsAmount(*amount), "{} has an amount \"{}\" that is no number", line.Name,
                          *amount);
        }
        // This compares text, not value: "0" passes, but "0.0" does not.
        check.Require(line.BaseCostResourceD == "0", "{} costs a fourth resource", line.Name);
        check.Require(line.BaseCostWorkers >= 1 && line.BaseSpeed >= 1,
                      "{} needs workers and a cycle of at least one second", line.Name);
        // The amount is tested again because ParseScaleText throws on text that is no number, and
        // a bad cost was already reported in the loop above. First lines are exempt from the
        // minimum; for the others a cost of 1 fails and 2 passes.
        if (line.Id > 1 && IsAmount(line.UnlockCost)) {
            check.Require(game::ParseScaleText(line.UnlockCost) >= 2,
                          "{} opens before it can be seen", line.Name);
        }
    }
}

void CheckEventTables(Check& check) {
    const auto data = check.Title<LiveEventData>("EventOneData");
    // Checks length and first entry separately, so a table can fail both. The empty test comes
    // first because front() needs an element.
    const auto sized = [&check](const std::vector<int>& table, std::size_t size, int first,
                                const char* name) {
        check.Require(table.size() == size, "{} has {} entries, not {}", name, table.size(), size);
        check.Require(!table.empty() && table.front() == first, "{} does not start at {}", name,
                      first);
    };
    sized(data.ProductionUpgradeBreaks, 10, 1, "ProductionUpgradeBreaks");
    // Only the length is compared here; the first cost is free to be any value.
    check.Require(data.ProductionUpgradeCost.size() == 10, "ProductionUpgradeCost needs 10");
    // The two effect tables have 11 entries, one more than the 10 breaks and costs, and must start
    // at 1.
    sized(data.ProductionUpgradeEffects, 11, 1, "ProductionUpgradeEffects");
    sized(data.ProductionUpgradeEffectsSpeed, 11, 1, "ProductionUpgradeEffectsSpeed");
    // The same starting multiplier is stored in two places, the table and the global variables,
    // and changing one without the other fails here.
    check.Require(!data.BuildingUpgradeMagicMultiplier.empty() &&
                      data.BuildingUpgradeMagicMultiplier.front() ==
                          data.GlobalVariables.BaseBuildingMagicMultiplier,
                  "BuildingUpgradeMagicMultiplier does not start at the base multiplier");
    // An unbought chance or cash card adds nothing; an unbought global magic card multiplies by 1.
    const std::pair<const std::vector<int>*, const char*> fromNothing[]{
        {&data.BuildingUpgradeMagicChance, "BuildingUpgradeMagicChance"},
        {&data.GlobalUpgradeMagicChance, "GlobalUpgradeMagicChance"},
        {&data.BuildingUpgradeCashEffect, "BuildingUpgradeCashEffect"},
        {&data.GlobalUpgradeCashEffect, "GlobalUpgradeCashEffect"}};
    // The array holds pointers into the local definition, so the tables are not copied, and each
    // is paired with the name used in its message.
    for (const auto& [table, name] : fromNothing) {
        check.Require(!table->empty() && table->front() == 0, "{} does not start at 0", name);
    }
    check.Require(!data.GlobalUpgradeMagicMultiplier.empty() &&
                      data.GlobalUpgradeMagicMultiplier.front() == 1,
                  "GlobalUpgradeMagicMultiplier does not start at 1");
    const auto& globals = data.GlobalVariables;
    check.Require(globals.CashPerLevel >= 1 && globals.LegendaryWorkersDropFactor >= 1,
                  "a dragon's cash or workers drop would be empty");
    for (const std::string* cost : {&globals.BuildingBUnlockCost, &globals.BuildingCUnlockCost}) {
        // IsAmount comes first to keep ParseScaleText from throwing, and the second test then
        // refuses the zero that IsAmount lets through.
        check.Require(IsAmount(*cost) && game::ParseScaleText(*cost) > 0,
                      "a building opens for \"{}\"", *cost);
    }

    std::vector<std::string> offered;
    for (const game::EventBuilding& building : game::EventBuildings()) {
        for (int line = 1; line <= building.lines; ++line) {
            for (const char* effect : {"Speed", "Power"}) {
                offered.push_back(fmt::format("R{}P{}{}", building.index + 1, line, effect));
            }
        }
        for (const char* effect :
             {"Speed", "Power", "MagicChance", "MagicPower", "Cash", "Workers"}) {
            offered.push_back(fmt::format("B{}{}", building.index + 1, effect));
            offered.push_back(fmt::format("G{}", effect));
        }
    }
    for (const std::string& id : offered) {
        check.Require(data.ItemAvailability.contains(id), "ItemAvailability lacks {}", id);
    }

    // The rewards that the track can show. A new kind of reward in the data also has to be added
    // here, or the rule refuses it.
    const std::set<std::string> previewed{"cash",           "diamonds",   "common_chest",
                                          "uncommon_chest", "epic_chest", "legendary_chest",
                                          "diamond_chest"};
    for (const auto& reward : data.ProgressRewards) {
        check.Require(previewed.contains(reward.ItemId) && reward.Quantity > 0,
                      "the track's reward {} x{} cannot be shown", reward.ItemId, reward.Quantity);
    }
}

void CheckEventCalendar(Check& check) {
    const auto infos = check.Title<game::EventInfos>("EventInfo");
    const engine::Json* plan = check.content.FindTable("EventPlan");
    // Without the plan there is nothing to walk through, and it is dereferenced further down, so
    // the rule ends here.
    if (!check.Require(plan != nullptr, "server/EventPlan.json is missing")) {
        return;
    }
    for (const auto& info : infos.Events) {
        check.Require(engine::SceneExists(info.SceneName), "event {} opens no scene \"{}\"",
                      info.ID, info.SceneName);
        check.Require(
            std::ranges::count(info.Ranks, std::string("1st"), &game::EventRankInfo::Title) == 1,
            "event {} has no \"1st\" rank", info.ID);
        check.Require(HasTerm(info.DisplayName), "event {} has no term \"{}\"", info.ID,
                      info.DisplayName);
    }
    // A year of runs: each known, unique, and ending before the next begins.
    engine::DateTime now = engine::DateTime::FromCivil(2030, 1, 1);
    // Starts below the smallest valid instance, so the first run is taken as new and compared with
    // a default-constructed end time.
    int lastInstance = 0;
    engine::DateTime lastEnd;
    // The start date is fixed, so the result does not depend on the day on which the check is run.
    for (int day = 0; day < 365; ++day, now = now.AddDays(1)) {
        const auto runs = server::EventCalendar::RunsAround(*plan, now);
        // Takes the last run in the list as the furthest ahead, so the list may not be empty. If
        // that run has already begun, the difference is negative and passes.
        check.Require(runs.back().start - now < engine::TimeSpan::FromDays(7),
                      "no event comes within a week of {}", now.ToIso());
        for (const auto& run : runs) {
            check.Require(std::ranges::count(infos.Events, run.eventId, &game::MGN_EventInfo::ID) ==
                              1,
                          "the plan names event {}, which EventInfo has not", run.eventId);
            check.Require(run.instanceId > 0, "a run has the instance {}", run.instanceId);
            // Neighbouring days return many of the same runs, and the growing instance number
            // tells which are new. If one day gives runs 4 and 5 and a later one 5 and 6, only 6
            // is compared, with the end of 5. A run may start at the very moment the one before it
            // ends.
            if (run.instanceId > lastInstance) {
                check.Require(run.start >= lastEnd, "run {} overlaps the one before",
                              run.instanceId);
                lastInstance = run.instanceId;
                lastEnd = run.end;
            }
        }
    }
}

const Rule rules[] = {
    {"Event lines", CheckEventLines},
    {"Event tables", CheckEventTables},
    {"Event calendar", CheckEventCalendar},
};

} // namespace
} // namespace content
