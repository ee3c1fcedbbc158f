/*
 * Synthesises one note by summing the layers of its instrument. For every sample of a layer the
 * current frequency is worked out first, as both the oscillator and a filter that follows the
 * pitch need it; the filtered value is then scaled by the envelope. Oscillator and filter carry
 * state from one sample to the next, so they are made anew for each layer and have to be stepped
 * in order. That also makes equal notes come out identical, noise included.
 */
#include "tools/synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double pi = std::numbers::pi;
// Kept below half the sample rate, where the tangent in the filter would grow without bound.
constexpr double highestFrequency = 0.45 * sampleRate;

double Sine(double turns) {
    return std::sin(2 * pi * turns);
}

// With a decay of 0 the result stays 1, so a bend or an FM depth holds for the whole note.
double Decay(double time, double decay) {
    return decay > 0 ? std::exp(-time / decay) : 1;
}

/// Rises from 0 to 1 without the corners that would be heard as clicks.
double Ramp(double progress) {
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// A tremolo of 0.4 moves the level between 1 and 0.6, never above it. The release factor stays 1
// until the note's length has passed and reaches 0 just where AddLayer stops.
double Envelope(const Layer& layer, double time, double noteLength) {
    const double tremolo = 1 - layer.tremolo * (0.5 + 0.5 * Sine(time * layer.tremoloRate));
    return Ramp(time / layer.attack) * Decay(time, layer.decay) *
           (1 - Ramp((time - noteLength) / layer.release)) * tremolo;
}

// Glide, bend and vibrato are added in semitones before the conversion to hertz, so they span the
// same interval at any pitch. Pitch 57 is 12 below 69 and gives 220 Hz, or 440 with a ratio of 2.
// The glide arrives at the note's end and holds through the release.
double Frequency(const Layer& layer, const Note& note, double time) {
    const double pitch = std::lerp(note.pitch, note.endPitch, Ramp(time / note.length)) +
                         layer.bend * Decay(time, layer.bendDecay) +
                         layer.vibrato * Sine(time * layer.vibratoRate);
    return layer.ratio * 440 * std::exp2((pitch - 69) / 12);
}

class Oscillator {
public:
    double Next(const Layer& layer, double frequency, double time) {
        const double advance = frequency / sampleRate;
        // The phase is summed step by step; time multiplied by a changing frequency would make it
        // jump.
        turns += advance;
        switch (layer.wave) {
        case Wave::Sine:
            return std::sin(2 * pi * turns + layer.fmDepth * Decay(time, layer.fmDecay) *
                                                 Sine(turns * layer.fmRatio));
        case Wave::Saw:
            return Saw(turns - std::floor(turns), advance);
        case Wave::Noise:
            // Spreads the generator's range over -1 to 1. The frequency plays no part here, so
            // only the filter can give noise a pitch.
            return 2.0 * static_cast<double>(noise()) / std::mt19937::max() - 1;
        }
        return 0;
    }

private:
    /// The drop is rounded over a sample on either side; a sheer one would alias.
    static double Saw(double phase, double advance) {
        // With an advance of 0.1, a phase of 0.05 gives -0.65 instead of -0.9 and one of 0.95
        // gives 0.65 instead of 0.9. Further than one advance from the drop both terms are 0.
        const double afterDrop = std::max(0.0, 1 - phase / advance);
        const double beforeDrop = std::max(0.0, 1 - (1 - phase) / advance);
        return 2 * phase - 1 + afterDrop * afterDrop - beforeDrop * beforeDrop;
    }

    // Not wrapped at 1, since an FM ratio that is not whole would then jump at every turn.
    double turns = 0;
    std::mt19937 noise; ///< Never seeded, so that every build sounds the same.
};

/// A two-pole filter that stays stable while its cutoff moves.
class StateVariableFilter {
public:
    double Next(const Layer& layer, double frequency, double input) {
        if (layer.filter == Filter::None)
            return input;

        const double cutoff =
            std::min(layer.cutoff > 0 ? layer.cutoff : frequency, highestFrequency);
        const double g = std::tan(pi * cutoff / sampleRate);
        const double damping = 1 / layer.resonance;
        // High, band and low depend on each other within the same sample; this solves for high
        // directly, and the other two follow from it in order.
        const double high =
            (input - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        bandState = g * high + band;
        lowState = g * band + low;

        // Without the damping factor a higher resonance would also make the band louder at its
        // centre.
        if (layer.filter == Filter::Band)
            return band * damping;
        return layer.filter == Filter::Low ? low : high;
    }

private:
    double bandState = 0;
    double lowState = 0;
};

void AddLayer(const Layer& layer, const Note& note, Samples& samples) {
    // An overtone that the sample rate cannot hold would fold back as a wrong note.
    if (layer.wave == Wave::Sine && Frequency(layer, note, 0) > highestFrequency)
        return;

    const auto count = static_cast<std::size_t>((note.length + layer.release) * sampleRate);
    // Layers may have different releases, so the buffer grows to the longest and keeps what is
    // already summed.
    samples.resize(std::max(samples.size(), count));

    Oscillator oscillator;
    StateVariableFilter filter;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double frequency = Frequency(layer, note, time);
        const double value = filter.Next(layer, frequency, oscillator.Next(layer, frequency, time));
        samples[i] += static_cast<float>(value * layer.gain * Envelope(layer, time, note.length));
    }
}

} // namespace

// The note's own gain is not applied, which lets the caller reuse the result for louder and softer
// notes. It is empty if no layer could be played.
Samples RenderNote(const Instrument& instrument, const Note& note) {
    Samples samples;
    for (const Layer& layer : instrument)
        AddLayer(layer, note, samples);
    return samples;
}

} // namespace synth
