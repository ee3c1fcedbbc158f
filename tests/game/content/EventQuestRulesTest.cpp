/*
 * Breaks the event's quests in many ways at once and expects the content check to name each
 * mistake. The edits go through references into one JSON value, which is stored before the check
 * runs.
 */
#include "engine/Paths.h"
#include "tools/content/ContentCheck.h"

#include <gmock/gmock.h>

namespace content {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(EventQuestRules, EveryMistakeOfTheEventsQuestsIsNamed) {
    auto content = server::Content::Load(engine::ContentDirectory());
    engine::Json data = content.TitleData("EventOneData");
    engine::Json& quests = data["Quests"];
    // Gives a reference into the array, so assignments change the event's data. A quest that is
    // not there throws, which tells changed content from a failed rule.
    const auto quest = [&quests](int level, int id) -> engine::Json& {
        for (engine::Json& entry : quests) {
            if (entry["Level"] == level && entry["Id"] == id) {
                return entry;
            }
        }
        throw std::logic_error("no such quest");
    };
    quest(1, 1)["Reward"] = "Golden";
    quest(1, 2)["Goal"] = "0";
    quest(2, 1)["Target"] = "Toffee Taps";
    quest(2, 2)["Target"] = "Candy Kettles";
    quest(3, 1)["Type"] = "Collect";
    quest(3, 1)["TargetType"] = "";
    quest(3, 1)["Target"] = "TrainOne";
    // Leaves a gap in level 4's ids. From here on this quest is found as 4-7 and no longer as 4-3.
    quest(4, 3)["Id"] = 7;
    // Cocoa Pods a level before the Chocolatier opens.
    quest(6, 2)["Target"] = "Cocoa Pods";
    // Erasing gives the next entry, so the loop must not step on as well.
    for (engine::Json::iterator entry = quests.begin(); entry != quests.end();) {
        entry = (*entry)["Level"] == 5 ? quests.erase(entry) : entry + 1;
    }
    content.SetTitleData("EventOneData", data.dump());

    const auto problems = FindProblems(content);

    for (const char* expected :
         {"1-1 rewards \"Golden\"", "1-2 has the goal \"0\"", "names no line: Toffee Taps",
          "unlocks Candy Kettles, which is open", "targets TrainOne", "level 4 do not run",
          "level 5 has no quests", "6-2 needs building B"}) {
        EXPECT_THAT(problems, Contains(HasSubstr(expected)));
    }
}

} // namespace
} // namespace content
