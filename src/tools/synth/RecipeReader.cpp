/*
 * Turns the JSON files of a folder into recipes that are ready to render. The instruments are read
 * first, because each track copies its instrument by name while its recipe is read. Times given in
 * beats become seconds on the way, so a finished recipe carries no tempo. A required key that is
 * missing, an unknown name or a value of the wrong type throws, and ReadEntries puts the file and
 * entry in front of the message.
 */
#include "tools/synth/RecipeReader.h"

#include "tools/synth/Notation.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace synth {
namespace {

using Json = nlohmann::json;
using Instruments = std::map<std::string, Instrument>;

// The reference points into the table and is valid no longer than the table is.
template <class Value>
const Value& Find(const std::map<std::string, Value>& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end())
        throw std::runtime_error("\"" + name + "\" is unknown");
    return found->second;
}

/// Calls `read` with every named entry of a file.
template <class Read> void ReadEntries(const std::filesystem::path& file, Read read) {
    // Holds the file alone until an entry is reached, so a syntax error names the file and a bad
    // value names its entry as well.
    std::string place = file.string();
    try {
        // A file that cannot be opened reads as empty, which the parser rejects, so that too ends
        // in the catch below.
        const Json entries = Json::parse(std::ifstream(file));
        for (const auto& [name, entry] : entries.items()) {
            place = file.string() + ": " + name;
            read(name, entry);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

Layer ReadLayer(const Json& json) {
    static const std::map<std::string, Wave> waves = {
        {"sine", Wave::Sine}, {"saw", Wave::Saw}, {"noise", Wave::Noise}};
    static const std::map<std::string, Filter> filters = {
        {"low", Filter::Low}, {"band", Filter::Band}, {"high", Filter::High}};
    // Ties a key to the member it sets; a number added to Layer can be read once it is listed
    // here.
    static const std::map<std::string, double Layer::*> numbers = {
        {"gain", &Layer::gain},       {"ratio", &Layer::ratio},
        {"bend", &Layer::bend},       {"bendDecay", &Layer::bendDecay},
        {"vibrato", &Layer::vibrato}, {"vibratoRate", &Layer::vibratoRate},
        {"fmRatio", &Layer::fmRatio}, {"fmDepth", &Layer::fmDepth},
        {"fmDecay", &Layer::fmDecay}, {"cutoff", &Layer::cutoff},
        {"attack", &Layer::attack},   {"resonance", &Layer::resonance},
        {"decay", &Layer::decay},     {"release", &Layer::release},
        {"tremolo", &Layer::tremolo}, {"tremoloRate", &Layer::tremoloRate}};

    // Keys that are left out keep the defaults of Layer. Leaving out "filter" is how a layer gets
    // none, as the table above has no word for it.
    Layer layer;
    // A key other than these two must be in the table of numbers, so a misspelt one throws instead
    // of being passed over.
    for (const auto& [key, value] : json.items()) {
        if (key == "wave")
            layer.wave = Find(waves, value.get<std::string>());
        else if (key == "filter")
            layer.filter = Find(filters, value.get<std::string>());
        else
            layer.*Find(numbers, key) = value.get<double>();
    }
    return layer;
}

/// Notes are one line of text or a list of lines.
std::string JoinLines(const Json& notes) {
    std::string text;
    // Looping over a single JSON string visits that string once, so both forms work. The added
    // space keeps the last step of a line apart from the first of the next.
    for (const Json& line : notes)
        text += line.get<std::string>() + ' ';
    return text;
}

// A loop of 8 s takes a pattern of 2 s four times; one of 3 s would fit 2.67 times and throws. The
// small tolerance allows for step lengths that have no exact binary value.
int RepeatsToFill(double loopLength, const Pattern& pattern) {
    const double repeats = loopLength / pattern.length;
    // An empty pattern makes the division above infinite or not a number, so its length is tested
    // before the quotient is used.
    if (pattern.length <= 0 || std::abs(repeats - std::round(repeats)) > 1e-6)
        throw std::runtime_error("a track's steps do not divide the loop");
    return static_cast<int>(std::lround(repeats));
}

// The step and the start are in beats, the strum is in seconds, and the swing is a part of a step.
Track ReadTrack(const Json& json, const Instruments& instruments, double beat, double loopLength) {
    const Timing timing{json.at("step").get<double>() * beat, json.value("swing", 0.0),
                        json.value("strum", 0.0)};
    const Pattern pattern = ParsePattern(JoinLines(json.at("notes")), timing);
    // In a loop the pattern is repeated until the loop is full and "repeat" is not looked at; it
    // counts only for a sound that ends.
    const int repeats =
        loopLength > 0 ? RepeatsToFill(loopLength, pattern) : json.value("repeat", 1);
    const double start = json.value("start", 0.0) * beat;
    const double gain = json.value("gain", 1.0);

    Track track{.instrument = Find(instruments, json.at("instrument").get<std::string>()),
                .notes = {},
                .echo = json.value("echo", 0.0),
                .room = json.value("room", 0.0)};
    for (int round = 0; round < repeats; ++round) {
        // Each note is copied, as the pattern is needed unchanged in the next round. With a start
        // of 1 s and a pattern of 4 s, a note at 0 falls on 1, 5 and 9 s.
        for (Note note : pattern.notes) {
            note.start += start + round * pattern.length;
            note.gain *= gain;
            track.notes.push_back(note);
        }
    }
    return track;
}

Recipe ReadRecipe(const Json& json, const Instruments& instruments) {
    // Without a tempo a beat lasts one second, so beats can be read as seconds. At tempo 120 a
    // beat is 0.5 s and a loop of 16 beats lasts 8 s.
    const double beat = 60 / json.value("tempo", 60.0);

    Recipe recipe;
    recipe.loopLength = json.value("loop", 0.0) * beat;
    recipe.echoTime = json.value("echoTime", recipe.echoTime) * beat;
    recipe.loudness = json.value("loudness", recipe.loudness);
    for (const Json& track : json.at("tracks"))
        recipe.tracks.push_back(ReadTrack(track, instruments, beat, recipe.loopLength));
    return recipe;
}

} // namespace

std::map<std::string, Recipe> ReadRecipes(const std::filesystem::path& folder) {
    const std::filesystem::path instrumentFile = folder / "instruments.json";
    Instruments instruments;
    // An instrument with an empty list of layers gets no entry, and a track that asks for it fails
    // as if it were unknown.
    ReadEntries(instrumentFile, [&](const std::string& name, const Json& layers) {
        for (const Json& layer : layers)
            instruments[name].push_back(ReadLayer(layer));
    });

    std::map<std::string, Recipe> recipes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".json" || file == instrumentFile)
            continue;
        ReadEntries(file, [&](const std::string& name, const Json& recipe) {
            // Names have to be unique across the folder. Throwing inside the callback lets
            // ReadEntries add the file and the name.
            if (!recipes.emplace(name, ReadRecipe(recipe, instruments)).second)
                throw std::runtime_error("another file has a sound of this name");
        });
    }
    return recipes;
}

} // namespace synth
