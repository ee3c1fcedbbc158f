/*
 * Keeps the advisor's remarks and translates one on request. Drawing a number and looking up its
 * text are separate steps, so a caller can hold on to a number and show the same remark again.
 */
#include "game/production/Advisor.h"

#include "engine/World.h"
#include "platform/Localization.h"

#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, 5> remarks{
    "Employees are the life blood of every Verdona...",
    "People have heard about the work we're doing, and they're applying faster than ever...",
    "Some bosses aren't the best to work for... but you're alright...",
    "I still can't believe people are letting us pay them in buds...",
    "The hardest part of running a business is finding great employees...",
};

} // namespace

std::string_view AdvisorRemark(int number) {
    // Remark 1 is at index 0, and a number outside 1 to 5 makes `at` throw.
    return platform::Translate(remarks.at(number - 1));
}

int DrawAdvisorRemark() {
    return engine::RandomRange(1, static_cast<int>(remarks.size()) + 1);
}

} // namespace game
