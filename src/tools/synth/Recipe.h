#pragma once

#include <vector>

namespace synth {

inline constexpr int sampleRate = 32000;

/// Mono audio at `sampleRate`; full scale is 1.
using Samples = std::vector<float>;

enum class Wave { Sine, Saw, Noise };
enum class Filter { None, Low, Band, High };

/// One oscillator with its filter and envelope. Times are seconds; a decay is the time to fall to
/// about a third, and 0 means that nothing decays.
struct Layer {
    Wave wave = Wave::Sine;
    double gain = 1;

    double ratio = 1; ///< Pitch as a multiple of the note's.
    double bend = 0;  ///< Semitones off pitch at the start, for drums and drops.
    double bendDecay = 0.03;
    double vibrato = 0; ///< Depth in semitones.
    double vibratoRate = 5;

    double fmRatio = 1; ///< A sine is brightened by a second one at this multiple of its pitch.
    double fmDepth = 0;
    double fmDecay = 0;

    Filter filter = Filter::None;
    double cutoff = 0; ///< Hertz; 0 follows the layer's pitch, which lets noise be played in notes.
    double resonance = 0.7;

    double attack = 0.003;
    double decay = 0;
    double release = 0.05; ///< The fade to silence once the note has ended.
    double tremolo = 0;    ///< Depth from 0 to 1.
    double tremoloRate = 5;
};

using Instrument = std::vector<Layer>;

/// Pitches are MIDI numbers (69 is 440 Hz); the note glides from `pitch` to `endPitch`.
struct Note {
    double start = 0;
    double length = 0;
    double pitch = 69;
    double endPitch = 69;
    double gain = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double echo = 0; ///< How much of the track goes to the echo.
    double room = 0; ///< How much of it goes to the reverberation.
};

/// Everything needed to render one sound file.
struct Recipe {
    std::vector<Track> tracks;
    double loopLength = 0; ///< Seconds after which the sound starts over; 0 for one that ends.
    double echoTime = 0.12;
    double loudness = -18; ///< Level of the loudest moment, in decibels below full scale.
};

} // namespace synth
