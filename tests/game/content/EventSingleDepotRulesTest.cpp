#include "tools/content/ContentCheck.h"

#include "engine/Paths.h"

#include <gmock/gmock.h>

namespace content {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// An event that chooses the single-train depot runs it on the main game's levels, so its bands must
// reach past the event's own: by range or by a "default" band, in any case.
TEST(EventSingleDepotRules, TheChosenDepotNeedsABandForEveryMainLevel) {
    auto content = server::Content::Load(engine::ContentDirectory());
    EXPECT_THAT(FindProblems(content), Not(Contains(HasSubstr("single-train depot"))));

    engine::Json event = content.TitleData("EventOneData");
    event["SingleTrainDepot"] = "yes";
    content.SetTitleData("EventOneData", event.dump());
    EXPECT_THAT(FindProblems(content),
                Contains(HasSubstr("SingleTrainDepot must be true or false")));

    event["SingleTrainDepot"] = true;
    content.SetTitleData("EventOneData", event.dump());
    engine::Json settings = content.TitleData("Event1Train1Settings");
    const int lastBanded = settings["TrainRewardTables"].back()["MaxLv"];
    EXPECT_THAT(
        FindProblems(content),
        Contains(HasSubstr(fmt::format("no band with doors for main level {}", lastBanded + 1))));

    engine::Json fallback = settings["TrainRewardTables"].back();
    fallback["Name"] = "DEFAULT";
    fallback["MinLv"] = fallback["MaxLv"] = 0;
    settings["TrainRewardTables"].push_back(fallback);
    content.SetTitleData("Event1Train1Settings", settings.dump());
    EXPECT_THAT(FindProblems(content), Not(Contains(HasSubstr("single-train depot"))));

    settings["TrainRewardTables"].back()["RequirementMultipliers"] = engine::Json::array();
    content.SetTitleData("Event1Train1Settings", settings.dump());
    EXPECT_THAT(FindProblems(content), Contains(HasSubstr("single-train depot")));
}

} // namespace
} // namespace content
