/*
 * Checks a research grid against the research settings, the effects that exist and the translated
 * terms. Two tables go through the same CheckGrid. It makes a single pass in table order and
 * collects ids, occupied cells and the sum of the flying bonus on the way, so the order of the
 * researches matters to the result.
 */
#include "engine/Paths.h"
#include "game/progression/research/ResearchRecords.h"
#include "platform/Localization.h"
#include "tools/content/ContentCheck.h"

namespace content {
namespace {

using game::ResearchBaseInfo;
using game::ResearchStatus;

constexpr int flyingBonusCategory = 16;
constexpr int startingWorkersCategory = 23;
// The speed bonus is not listed, because its category number comes from the settings.
const std::set<int> categoriesThatAct{1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 21, 22, 23, 25};

void CheckGrid(Check& check, const std::string& key) {
    const auto settings = check.Title<game::VerdonaResearchSettings>("VerdonaResearchSettings");
    const auto terms = platform::LoadTerms(engine::ContentDirectory() / "terms");
    check.Require(settings.CurrencyToResearchTime > 0, "CurrencyToResearchTime must be above 0");

    // Holds only the researches already passed, which is what makes the order test work.
    std::set<int> ids;
    std::set<std::pair<int, int>> cells;
    float flyingBonusTotal = 1;
    for (const ResearchBaseInfo& research : check.Title<game::VerdonaResearches>(key).Researches) {
        // Puts the id of the current research before each problem.
        const auto require = [&](bool holds, const char* problem) {
            check.Require(holds, "research {} {}", research.ID, problem);
        };
        const int number = research.TargetCategory;
        const auto* category = settings.Category(number);
        // Runs before the research's own id is added, so one that names itself, or a circle of
        // researches, cannot pass.
        require(
            std::ranges::all_of(research.Prerequisites, [&](int id) { return ids.contains(id); }),
            "must stand after its prerequisites");
        require(ids.insert(research.ID).second, "stands twice");
        // The cell is taken only once the row and column are in range, so a misplaced research
        // does not block a cell for others.
        require(research.Row >= 1 && research.Row <= settings.MaxRows && research.Col >= 1 &&
                    cells.emplace(research.Row, research.Col).second,
                "needs a cell of its own");
        require(research.Status == (research.Prerequisites.empty() ? ResearchStatus::Unlocked
                                                                   : ResearchStatus::Locked),
                "must start unlocked exactly if it has no prerequisites");
        require(std::ranges::all_of(research.LinesFromThisTalent,
                                    [](int kind) { return kind >= 1 && kind <= 5; }),
                "has an unknown kind of line");
        // Starting workers are a plain number; the other categories must be percentages. A
        // category without a row fails first.
        require(category && category->IsPercentage == (number != startingWorkersCategory),
                "needs a Target_Info row of the right kind");
        require(categoriesThatAct.contains(number) || number == settings.SpeedBonusCategory,
                "has no effect");
        require(terms.contains(research.Name) && terms.contains(research.Description),
                "has a text that is no term");
        // The sum starts at 1, so bonuses of 0.25 and 0.5 give 1.75 and pass, while 0.5 twice
        // reaches 2 and is refused.
        flyingBonusTotal += number == flyingBonusCategory ? research.TargetPercentage : 0;
    }
    check.Require(ids.contains(10001), "research 10001, which is selected first, is missing");
    check.Require(flyingBonusTotal < 2, "the wait for the flying bonus must stay above 0");
}

const Rule rules[] = {
    {"VerdonaResearches", [](Check& check) { CheckGrid(check, "VerdonaResearches"); }},
    {"DemoResearches", [](Check& check) { CheckGrid(check, "DemoResearches"); }},
};

} // namespace
} // namespace content
