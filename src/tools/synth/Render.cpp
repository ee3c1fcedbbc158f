/*
 * Mixes the tracks of a recipe into one finished sound. Each track is rendered into a buffer as
 * long as the whole mix, then added to the mix and, by its own shares, to the inputs of the echo
 * and the room, which run side by side. A loop then has its tail folded back, the level is set,
 * and a sound that ends is trimmed. Levelling follows the folding because the tail adds to the
 * loudness, and precedes the trimming because that compares with a fixed level.
 */
#include "tools/synth/Render.h"

#include "tools/synth/Ambience.h"
#include "tools/synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace synth {
namespace {

constexpr double tailSeconds = 5;      ///< Room for releases and echoes after the last note.
constexpr double loudnessWindow = 0.1; ///< About the time over which the ear judges loudness.
// The highest peak that Level allows, even if the sound then stays below its loudness.
constexpr double peakCeiling = 0.7;
// About 60 decibels below full scale.
constexpr float audibleLevel = 0.001f;

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

// What would reach past the end of the target is dropped; the target never grows.
void Add(const Samples& source, double gain, Samples& target, std::size_t offset = 0) {
    for (std::size_t i = 0; i < source.size() && offset + i < target.size(); ++i)
        target[offset + i] += static_cast<float>(gain) * source[i];
}

double EndOfLastNote(const Recipe& recipe) {
    double end = 0;
    for (const Track& track : recipe.tracks) {
        for (const Note& note : track.notes)
            end = std::max(end, note.start + note.length);
    }
    return end;
}

// The key holds what shapes the sound of a note. Start and gain are left out, as they are applied
// when the sound is added. The length is counted in samples, so tiny rounding differences between
// equal notes do not matter.
Samples RenderTrack(const Track& track, std::size_t count) {
    // Music repeats a few notes many times; each is synthesised once.
    std::map<std::tuple<double, double, std::size_t>, Samples> rendered;
    Samples samples(count);
    for (const Note& note : track.notes) {
        Samples& sound = rendered[{note.pitch, note.endPitch, SampleCount(note.length)}];
        if (sound.empty())
            sound = RenderNote(track.instrument, note);
        Add(sound, note.gain, samples, SampleCount(note.start));
    }
    return samples;
}

/// What rings on past the end of a loop is heard over its beginning, which hides the seam.
void WrapTail(Samples& samples, std::size_t loopCount) {
    // The remainder also handles a tail longer than the loop: with a loop of 32000 samples, sample
    // 80000 lands on 16000.
    for (std::size_t i = loopCount; i < samples.size(); ++i)
        samples[i % loopCount] += samples[i];
    samples.resize(loopCount);
}

// Slides a window over the sound and keeps a running sum of squares, so each sample is added once
// and taken off once. Time before the start counts as silence, which makes a very short sound
// measure quieter.
void Level(Samples& samples, double loudness) {
    const std::size_t window = SampleCount(loudnessWindow);
    double energy = 0;
    double mostEnergy = 0;
    double peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double entering = samples[i];
        const double leaving = i >= window ? samples[i - window] : 0;
        energy += entering * entering - leaving * leaving;
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(entering));
    }
    // Silence has no level to raise, and both divisions below would be by zero.
    if (peak == 0)
        return;

    // For -18 decibels the target is 0.126. A loudest window of 0.25 asks for a gain of 0.5, but a
    // peak of 2 allows only 0.35, and the smaller one is taken.
    const double loudest = std::sqrt(mostEnergy / static_cast<double>(window));
    const auto gain =
        static_cast<float>(std::min(std::pow(10, loudness / 20) / loudest, peakCeiling / peak));
    for (float& sample : samples)
        sample *= gain;
}

void TrimTail(Samples& samples) {
    while (!samples.empty() && std::abs(samples.back()) < audibleLevel)
        samples.pop_back();

    // The cut leaves a small step, so the last 320 samples, or all of a shorter sound, fade until
    // the final one is 0.
    const std::size_t fade = std::min(SampleCount(0.01), samples.size());
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

} // namespace

Samples Render(const Recipe& recipe) {
    const std::size_t count =
        SampleCount(std::max(recipe.loopLength, EndOfLastNote(recipe)) + tailSeconds);
    Samples mix(count);
    Samples toEcho(count);
    Samples toRoom(count);
    for (const Track& track : recipe.tracks) {
        const Samples samples = RenderTrack(track, count);
        Add(samples, 1, mix);
        Add(samples, track.echo, toEcho);
        Add(samples, track.room, toRoom);
    }
    Add(Echo(toEcho, recipe.echoTime), 1, mix);
    Add(Room(toRoom), 1, mix);

    const bool loops = recipe.loopLength > 0;
    if (loops)
        WrapTail(mix, SampleCount(recipe.loopLength));
    Level(mix, recipe.loudness);
    if (!loops)
        TrimTail(mix);
    return mix;
}

} // namespace synth
