#pragma once

#include <string_view>

namespace game {

/// What the advisor Vuvad says about the workers; remarks are numbered from 1.
std::string_view AdvisorRemark(int number);
int DrawAdvisorRemark();

} // namespace game
