#pragma once

#include "tools/synth/Recipe.h"

namespace synth {

/// The repeats of `input`, each quieter and duller than the last, without the input itself.
Samples Echo(const Samples& input, double delaySeconds);

/// The reverberation of `input` in a small soft room, without the input itself.
Samples Room(const Samples& input);

} // namespace synth
