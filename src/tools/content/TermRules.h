#pragma once

#include "platform/Localization.h"

#include <string>
#include <vector>

namespace content {

/// What would show wrongly in some language: a term whose languages differ in their placeholders,
/// in their rich-text tags or in having plural forms, or whose plural forms lack "one" or "other".
/// A language without a text is refused when the table is read.
std::vector<std::string> TermProblems(const platform::TermTable& terms);

} // namespace content
