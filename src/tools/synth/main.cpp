/*
 * Renders each recipe of a folder into a WAV file named after its sound.
 */
#include "tools/synth/RecipeReader.h"
#include "tools/synth/Render.h"
#include "tools/synth/WavWriter.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: verdona-synth RECIPE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path output = argv[2];
        std::filesystem::create_directories(output);
        // All recipes are read before the first sound is rendered, so a faulty one stops the run
        // before any sound file is written.
        for (const auto& [name, recipe] : synth::ReadRecipes(argv[1]))
            synth::WriteWav(output / (name + ".wav"), synth::Render(recipe));
    } catch (const std::exception& error) {
        std::cerr << "verdona-synth: error: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
