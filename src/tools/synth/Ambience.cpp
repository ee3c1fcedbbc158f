#include "tools/synth/Ambience.h"

#include <algorithm>

namespace synth {
namespace {

/// Adds to `output` a delay line that feeds back through a gentle low-pass.
void AddRepeats(const Samples& input, std::size_t delay, float feedback, float gain,
                Samples& output) {
    constexpr float brightness = 0.5f;
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        float& slot = line[i % delay];
        dulled += brightness * (slot - dulled);
        slot = input[i] + feedback * dulled;
        output[i] += gain * dulled;
    }
}

/// An all-pass: smears separate repeats into a wash without colouring them.
void Diffuse(Samples& samples, std::size_t delay) {
    constexpr float amount = 0.6f;
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % delay];
        const float delayed = slot;
        slot = samples[i] + amount * delayed;
        samples[i] = delayed - amount * slot;
    }
}

} // namespace

Samples Echo(const Samples& input, double delaySeconds) {
    Samples output(input.size());
    AddRepeats(input, static_cast<std::size_t>(std::max(1.0, delaySeconds * sampleRate)), 0.35f, 1,
               output);
    return output;
}

Samples Room(const Samples& input) {
    // The delays are primes, so that their repeats never line up and ring.
    Samples output(input.size());
    for (const std::size_t delay : {907u, 1009u, 1123u, 1249u, 1361u, 1499u})
        AddRepeats(input, delay, 0.8f, 0.25f, output);
    for (const std::size_t delay : {389u, 241u, 113u})
        Diffuse(output, delay);
    return output;
}

} // namespace synth
