/*
 * Checks the production lines: their order and names, their prices, their upgrade tiers and the
 * first lines that the tutorial relies on. Each of the four rules loads the line table for itself,
 * so none depends on another having run. Lines lie building by building in one flat table, and
 * position, Id and the name of the produced line have to agree with that order.
 */
#include "game/core/BusinessData.h"
#include "game/core/MoneyFormat.h"
#include "game/core/ResourceRef.h"
#include "game/production/Building.h"
#include "game/production/LineFormulas.h"
#include "game/production/LineNames.h"
#include "tools/content/ContentCheck.h"

namespace content {
namespace {

using game::Building;
using game::MagnorClasses::BusinessData;
using game::MoneyFormat::ParseNumber;
using Lines = std::vector<BusinessData>;

void CheckOrderAndNames(Check& check) {
    const auto lines = check.Title<Lines>("BusinessData");
    if (!check.Require(lines.size() == Building::count * Building::linesEach, "there are {} lines",
                       lines.size())) {
        // Going on with a wrong count could index past the last building, since the row number
        // picks the building below.
        return;
    }
    for (int row = 0; row < std::ssize(lines); ++row) {
        const BusinessData& line = lines[row];
        // With ten lines to a building, row 23 would belong to building 2 and need Id 4, as 23 /
        // 10 is 2 and 23 % 10 + 1 is 4.
        check.Require(line.Type == game::Buildings()[row / Building::linesEach].type &&
                          line.Id == row % Building::linesEach + 1,
                      "{} is out of order", line.Name);
        check.Require(!game::LocalLineName(line.Name).empty(), "{} has no term", line.Name);
        check.Require(std::ranges::count(lines, line.Name, &BusinessData::Name) == 1,
                      "{} is listed twice", line.Name);
        check.Require(line.Id == 1 || line.ProductionName == lines[row - 1].Name,
                      "{} does not produce the line before it", line.Name);
        for (const std::string& name : {line.Name, line.ProductionName}) {
            check.Require(!game::InlineSpriteOf(name).empty() &&
                              Check::HasPicture(game::ResourceRef::IconOf(name)),
                          "{} lacks a picture or an inline sprite", name);
        }
    }
}

void CheckPrices(Check& check) {
    for (const BusinessData& line : check.Title<Lines>("BusinessData")) {
        check.Require(line.BaseSpeed >= 1 && line.BaseProduction >= 1 && line.BaseCostWorkers >= 1,
                      "{} needs a speed, an output and a price in workers", line.Name);
        check.Require(ParseNumber(line.UnlockCost) >= 2 || line.Id == 1,
                      "{} would unlock before it shows", line.Name);
        // ResourceD has to cost nothing on every line, and a price in the previous line needs a
        // previous line, which Id 1 does not have.
        check.Require(ParseNumber(line.BaseCostResourceD) == 0 &&
                          (ParseNumber(line.BaseCostPrevious) == 0 || line.Id > 1),
                      "{} costs something that nobody can hold", line.Name);

        // Read by building.index, so the order A, B, C must follow the buildings, and an index
        // beyond 2 would need another entry.
        const double costs[] = {ParseNumber(line.BaseCostResourceA),
                                ParseNumber(line.BaseCostResourceB),
                                ParseNumber(line.BaseCostResourceC)};
        for (const Building& building : game::Buildings()) {
            const bool costsIt = costs[building.index] > 0;
            check.Require(costsIt || building.type != line.Type,
                          "{} does not cost its building's resource", line.Name);
            // The own resource is required, earlier ones are allowed, later ones forbidden. If
            // types rise with the index, a line of building 1 must cost B, may cost A and must not
            // cost C.
            check.Require(!costsIt || building.type <= line.Type,
                          "{} costs the resource of a later building", line.Name);
        }
    }
}

void CheckTiers(Check& check) {
    const auto shown = check.Title<Building::Tables>("GlobalVariables").ProductionUpgradeEffects;
    for (const BusinessData& line : check.Title<Lines>("BusinessData")) {
        for (int tier = 0; tier <= game::LineFormulas::highestTier; ++tier) {
            const int effect = shown.at(tier);
            // A missing entry reads as 0 and fails, because the shown effect has to be above 0.
            // Speed is not compared at tier 0.
            check.Require(effect > 0 && line.PowerUpgradeEffect.value_or(tier, 0) == effect &&
                              (tier == 0 || line.SpeedUpgradeEffect.value_or(tier, 0) == effect),
                          "tier {} of {} is not what the tier window shows", tier, line.Name);
        }
    }
}

void CheckTutorialLines(Check& check) {
    const auto lines = check.Title<Lines>("BusinessData");
    // at() throws when the index is out of range, so a table of fewer than three lines is not read
    // past its end.
    const BusinessData& plants = lines.at(0);
    const BusinessData& clones = lines.at(1);
    check.Require(plants.Name == "Plants" && clones.Name == "Clones" && lines.at(2).Name == "Seeds",
                  "the greenhouse must begin with Plants, Clones and Seeds");
    check.Require(ParseNumber(plants.BaseCostResourceA) <= 9 && plants.BaseCostWorkers == 1,
                  "the first taps must pay for a plant");
    check.Require(ParseNumber(clones.UnlockCost) == 10 && clones.BaseCostWorkers == 1 &&
                      ParseNumber(clones.BaseCostPrevious) == 9 &&
                      ParseNumber(clones.BaseCostResourceA) == 90,
                  "Clones must cost what the guide says");
}

const Rule rules[] = {{"Line order and names", CheckOrderAndNames},
                      {"Line prices", CheckPrices},
                      {"Line tiers", CheckTiers},
                      {"Tutorial lines", CheckTutorialLines}};

} // namespace
} // namespace content
