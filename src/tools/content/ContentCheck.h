#pragma once

#include "engine/Json.h"
#include "server/Content.h"

#include <fmt/format.h>

/// Constraints on the content that the game relies on but does not test while it runs.
namespace content {

/// What a rule looks at, and where it notes what is wrong. Rules run while a world exists, so the
/// registry can be asked.
class Check {
public:
    explicit Check(const server::Content& content) : content(content) {}

    /// A key of the title data, read as the game reads it.
    template <class Record> Record Title(const std::string& key) const {
        return engine::FromJson<Record>(content.TitleData(key));
    }
    /// Notes the problem unless `holds`, which it returns.
    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
        if (!holds) {
            problems.push_back(fmt::format(problem, std::forward<Args>(args)...));
        }
        return holds;
    }
    static bool HasPicture(const std::string& sprite);

    const server::Content& content;
    std::vector<std::string> problems;
};

/// Registers itself: `const Rule rules[] = {{"Quests", CheckQuests}};`. A rule that throws has
/// failed.
struct Rule {
    Rule(std::string name, void (*run)(Check&));
};

/// Runs every rule, in a world of its own; one line for each problem.
std::vector<std::string> FindProblems(const server::Content& content);

} // namespace content
