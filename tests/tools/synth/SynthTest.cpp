/*
 * Checks the note notation and the renderer by numbers that can be worked out by hand.
 */
#include "tools/synth/Notation.h"
#include "tools/synth/Render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {
namespace {

TEST(Notation, ReadsChordsHoldsRestsAndGlides) {
    const Pattern pattern = ParsePattern("C4+Eb4 - | . F#4>A4'", {.step = 1, .swing = 0.25});

    EXPECT_EQ(pattern.length, 4);
    ASSERT_EQ(pattern.notes.size(), 3u);
    const auto fields = [&](int i) {
        const Note& note = pattern.notes[i];
        return std::array{note.start, note.length, note.pitch, note.endPitch, note.gain};
    };
    // The chord starts at step 0 and the hold stretches it to 2 steps; the bar line takes no step
    // and the rest fills step 2. The glide falls on step 3, an odd one, so swing starts it at 3.25
    // and leaves 0.75 up to the end at 4.
    EXPECT_EQ(fields(0), (std::array<double, 5>{0, 2, 60, 60, 1}));
    EXPECT_EQ(fields(1), (std::array<double, 5>{0, 2, 63, 63, 1}));
    EXPECT_EQ(fields(2), (std::array<double, 5>{3.25, 0.75, 66, 69, 0.5}));

    for (const char* text : {"H4", "C", "C44", "C4>"}) {
        EXPECT_THROW(ParsePattern(text, {}), std::runtime_error) << text;
    }
}

TEST(Render, ANoteHasItsPitchAndLoudnessAndSilentEnds) {
    const Samples samples = Render({.tracks = {{{Layer{}}, {{.length = 1}}}}, .loudness = -20});

    int cycles = 0;
    // Each rise through zero is one cycle, so a second of samples counts the pitch in hertz.
    for (int i = 1; i < sampleRate; ++i) {
        cycles += samples.at(i - 1) < 0 && samples.at(i) >= 0;
    }
    EXPECT_NEAR(cycles, 440, 1);
    // A level of -20 dB is 0.1 as a root mean square, and a sine peaks at the square root of 2
    // times that, about 0.141.
    EXPECT_NEAR(std::ranges::max(samples), 0.1 * std::sqrt(2), 0.002);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
}

TEST(Render, ANoteRingsOnAcrossTheSeamOfALoop) {
    Recipe recipe{.tracks = {{{Layer{}}, {{.start = 0.5, .length = 0.7}}}}};
    const Samples once = Render(recipe);
    recipe.loopLength = 1;
    const Samples loop = Render(recipe);

    ASSERT_EQ(std::ssize(loop), sampleRate);
    // The note lasts from 0.5 to 1.2 seconds, so past the seam its tail must lie at the loop's
    // first samples.
    for (int i = sampleRate - 100; i < sampleRate + 100; ++i) {
        ASSERT_NEAR(loop[i % sampleRate], once.at(i), 1e-4);
    }
}

} // namespace
} // namespace synth
