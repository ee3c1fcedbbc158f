/*
 * Gathers the rules that other files register through static `Rule` objects, and runs them one
 * after another over the same content, adding what they find to the content's own list of
 * problems.
 */
#include "tools/content/ContentCheck.h"

#include "engine/Paths.h"
#include "engine/World.h"

namespace content {
namespace {

auto& Rules() {
    // Created on first use, so a `Rule` in another file can register however the static objects
    // are ordered.
    static std::multimap<std::string, void (*)(Check&)> rules;
    return rules;
}

} // namespace

bool Check::HasPicture(const std::string& sprite) {
    return std::filesystem::exists(engine::ContentDirectory() / "art" / (sprite + ".svg"));
}

Rule::Rule(std::string name, void (*run)(Check&)) {
    Rules().emplace(std::move(name), run);
}

std::vector<std::string> FindProblems(const server::Content& content) {
    const engine::ManualClock clock;
    const engine::World world(clock, 1);
    std::vector<std::string> problems = content.Problems();
    for (const auto& [name, run] : Rules()) {
        Check check(content);
        try {
            run(check);
        } catch (const std::exception& error) {
            // What the rule noted before it threw is kept, and the next rule still runs.
            check.problems.emplace_back(error.what());
        }
        for (const std::string& problem : check.problems) {
            problems.push_back(name + ": " + problem);
        }
    }
    return problems;
}

} // namespace content
