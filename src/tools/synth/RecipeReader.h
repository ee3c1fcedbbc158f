#pragma once

#include "tools/synth/Recipe.h"

#include <filesystem>
#include <map>
#include <string>

namespace synth {

/// Reads every recipe of a content folder, by sound name. Errors name the sound or file at fault.
std::map<std::string, Recipe> ReadRecipes(const std::filesystem::path& folder);

} // namespace synth
