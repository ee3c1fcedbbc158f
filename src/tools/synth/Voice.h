#pragma once

#include "tools/synth/Recipe.h"

namespace synth {

/// One note at full gain, from its start to the end of its release. Begins and ends in silence.
Samples RenderNote(const Instrument& instrument, const Note& note);

} // namespace synth
