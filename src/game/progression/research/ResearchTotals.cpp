/*
 * Holds the arithmetic of the category totals and the two ways of writing a time span.
 */
#include "game/progression/research/ResearchController.h"

#include "game/core/Formatting.h"

#include <fmt/format.h>

namespace game {
namespace {

// Largest unit first, an order that both formatters rely on.
std::array<std::pair<int, char>, 4> PartsOf(engine::TimeSpan span) {
    return {
        {{span.Days(), 'D'}, {span.Hours(), 'H'}, {span.Minutes(), 'M'}, {span.Seconds(), 'S'}}};
}

std::string Marked(std::pair<int, char> part) {
    return FormatTimePart(part.first, part.second);
}

} // namespace

// The totals must be in rising order of category for the search, and inserting at the place found
// keeps them so. For a percentage category, 0.25 starts the factor at 1.25, a further 0.1 makes it
// 1.35, and 1.5 multiplies that by 2.5 to 3.375. A flat category just sums: 5 and 3 give 8.
void AddToTargetInfo(std::vector<ResearchTargetInfo>& totals, const ResearchTarget_Info& category,
                     float amount) {
    const auto total = std::ranges::lower_bound(totals, category.TargetCategory, {},
                                                &ResearchTargetInfo::TargetCategory);
    if (total == totals.end() || total->TargetCategory != category.TargetCategory) {
        totals.insert(total, {category.TargetCategory, category.Description, category.IsPercentage,
                              category.IsPercentage ? 1 + amount : amount});
    } else if (category.IsPercentage && amount >= 1) {
        total->Amount *= 1 + amount;
    } else {
        total->Amount += amount;
    }
}

// The default of 1 suits a caller that multiplies or divides by the total; one that adds it needs
// to pass 0.
float ResearchController::Total(int category, float neutral) {
    if (const auto* grid = Controller.Get(); grid && grid->IsInitialized) {
        for (const ResearchTargetInfo& total : grid->AllResearchTargetInfo) {
            if (total.TargetCategory == category) {
                return total.Amount;
            }
        }
    }
    return neutral;
}

std::string ResearchController::FormatTimeSpan(engine::TimeSpan span) {
    std::string text;
    for (const auto& part : PartsOf(span)) {
        // Units at zero are left out wherever they stand: 3605 seconds give the hour and the 5
        // seconds, without minutes.
        text += part.first > 0 ? Marked(part) : "";
    }
    return text;
}

std::string ResearchController::FormatTimeSpanCompact(engine::TimeSpan span) {
    const auto parts = PartsOf(span);
    // Stops one short of the end so that a next part exists. That part is taken even at zero: 3605
    // seconds pair 1 hour with 0 minutes and drop the seconds. Below a minute, zero included, only
    // seconds remain.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i].first > 0) {
            return Marked(parts[i]) + Marked(parts[i + 1]);
        }
    }
    return Marked(parts.back());
}

} // namespace game
