#pragma once

#include "tools/synth/Recipe.h"

#include <string>

namespace synth {

/// How the steps of a pattern are laid out in time.
struct Timing {
    double step = 0.1; ///< Seconds.
    double swing = 0;  ///< The part of a step by which every second one is late.
    double strum = 0;  ///< Seconds between the notes of a chord.
};

struct Pattern {
    std::vector<Note> notes;
    double length = 0;
};

/// Reads a line of steps as content/sound/README.md describes them. Throws on a step it cannot
/// read.
Pattern ParsePattern(const std::string& text, const Timing& timing);

} // namespace synth
