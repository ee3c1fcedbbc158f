#pragma once

#include "tools/synth/Recipe.h"

namespace synth {

/// Plays all tracks of a recipe and brings the result to its loudness, lower if it would clip.
Samples Render(const Recipe& recipe);

} // namespace synth
