/*
 * Loads the content from the engine's content directory, prints each problem found to stderr, and
 * exits with 1 if there are any.
 */
#include "engine/Paths.h"
#include "tools/content/ContentCheck.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app("Checks the game's content and prints a line for each problem.");
    CLI11_PARSE(app, argc, argv);
    try {
        const auto problems =
            content::FindProblems(server::Content::Load(engine::ContentDirectory()));
        for (const std::string& problem : problems) {
            fmt::print(stderr, "{}\n", problem);
        }
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        // An exception while loading or checking also ends in status 1.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
