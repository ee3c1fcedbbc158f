/*
 * Spoils the ranking tiers and the progress rewards of an event and expects the content check to
 * name each mistake. The two live in different tables, so each is edited and stored separately
 * before the check.
 */
#include "engine/Paths.h"
#include "tools/content/ContentCheck.h"

#include <gmock/gmock.h>

namespace content {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(EventStandingsRules, TiersAndMilestonesTheOverviewCannotShowAreNamed) {
    auto content = server::Content::Load(engine::ContentDirectory());
    engine::Json info = content.TitleData("EventInfo");
    engine::Json& ranks = info["Events"][0]["Ranks"];
    // Puts the third tier's title in second place, where "2nd" is required.
    std::swap(ranks[1], ranks[2]);
    ranks[6]["Title"] = "Top 1st";
    ranks[7]["Rewards"] = engine::Json::array();
    ranks[8]["Rewards"][0]["ItemName"] = "nameless";
    content.SetTitleData("EventInfo", info.dump());
    engine::Json event = content.TitleData("EventOneData");
    // Two milestones now share a level, which must be reported as listed twice.
    event["ProgressRewards"][1]["Level"] = event["ProgressRewards"][0]["Level"];
    event["ProgressRewards"][2]["ItemId"] = "workers";
    content.SetTitleData("EventOneData", event.dump());

    const auto problems = FindProblems(content);

    for (const char* expected :
         {"tier 2 must be \"2nd\"", "may not contain \"1st\"", "rewards, not one to four",
          "nameless", "listed twice", "workers at level"}) {
        EXPECT_THAT(problems, Contains(HasSubstr(expected)));
    }
}

} // namespace
} // namespace content
