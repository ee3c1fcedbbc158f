/*
 * Turns a line of steps, separated by blanks, into timed notes. ParsePattern counts the steps and
 * sets start and length, while ParseChord and ParsePitch read a single step.
 */
#include "tools/synth/Notation.h"

#include <sstream>
#include <stdexcept>
#include <string_view>

namespace synth {
namespace {

constexpr double softGain = 0.5;

double ParsePitch(const std::string& name) {
    if (name == "x")
        return 69;

    // A letter's position is its distance from C in semitones, with blanks for the black keys. So
    // A4 is 12 * 5 + 9 = 69, and Bb3 is 12 * 4 + 11 - 1 = 58.
    constexpr std::string_view scale = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    if ((name.size() != 2 && !sharp && !flat) ||
        scale.find(name.front()) == std::string_view::npos || name.back() < '0' ||
        name.back() > '9')
        throw std::runtime_error("\"" + name + "\" is not a note");

    const int octave = name.back() - '0';
    return 12 * (octave + 1) + static_cast<int>(scale.find(name.front())) + sharp - flat;
}

std::vector<Note> ParseChord(std::string step) {
    const bool soft = step.ends_with('\'');
    if (soft)
        step.pop_back();

    std::vector<Note> chord;
    std::istringstream names(step);
    for (std::string name; std::getline(names, name, '+');) {
        // C4>E4 glides from the first pitch to the second; without the sign both are equal.
        const std::size_t glide = name.find('>');
        const double pitch = ParsePitch(name.substr(0, glide));
        const double endPitch =
            glide == std::string::npos ? pitch : ParsePitch(name.substr(glide + 1));
        chord.push_back({.pitch = pitch, .endPitch = endPitch, .gain = soft ? softGain : 1});
    }
    return chord;
}

} // namespace

Pattern ParsePattern(const std::string& text, const Timing& timing) {
    const auto timeOf = [&](int index) {
        // Odd steps come late: with a step of 0.5 and a swing of 0.2, step 1 starts at 0.6 and
        // step 2 at 1.0.
        return (index + (index % 2) * timing.swing) * timing.step;
    };

    std::vector<Note> notes;
    std::size_t firstSounding = 0;
    int index = 0;
    std::istringstream steps(text);
    for (std::string step; steps >> step;) {
        if (step == "|")
            continue;
        // A rest moves this past the last note, so a hold after it lengthens nothing.
        if (step != "-")
            firstSounding = notes.size();
        if (step != "-" && step != ".") {
            double start = timeOf(index);
            for (Note note : ParseChord(step)) {
                note.start = start;
                notes.push_back(note);
                start += timing.strum;
            }
        }
        ++index;
        // Runs again for each hold, so C4 - lasts two steps. Strummed notes share the length
        // measured from the first.
        for (std::size_t i = firstSounding; i < notes.size(); ++i)
            notes[i].length = timeOf(index) - notes[firstSounding].start;
    }
    return {std::move(notes), index * timing.step};
}

} // namespace synth
