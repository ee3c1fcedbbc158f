#pragma once

#include "tools/synth/Recipe.h"

#include <filesystem>

namespace synth {

/// Writes a 16-bit mono WAV file. Throws when it cannot.
void WriteWav(const std::filesystem::path& file, const Samples& samples);

} // namespace synth
