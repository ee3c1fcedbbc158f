/*
 * Runs the content check over the shipped content, which must give no problem, and over a copy
 * with several mistakes, each of which must be named. Edited tables count only once they are put
 * back with SetTitleData, as TitleData hands out a separate JSON value.
 */
#include "tools/content/ContentCheck.h"

#include "engine/Paths.h"

#include <gmock/gmock.h>

namespace content {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(ContentCheck, TheGamesContentBreaksNoRule) {
    EXPECT_EQ(FindProblems(server::Content::Load(engine::ContentDirectory())),
              std::vector<std::string>{});
}

TEST(ContentCheck, MistakesAreNamed) {
    auto content = server::Content::Load(engine::ContentDirectory());
    engine::Json tables = content.TitleData("GlobalVariables");
    tables["BuildingUpgradeTrainSpeed"].erase(10);
    tables["ItemAvailability"].erase("R2P7Power");
    tables["BuildingBUnlockCost"] = "1.5 M";
    content.SetTitleData("GlobalVariables", tables.dump());
    content.SetTitleData("Upgrades", std::nullopt);
    content.SetTitleData("Settings", R"({"DefaultCatalogVer": "Nowhere"})");
    // Differs from a known item in the case of its letters, and must be reported for being
    // mistaken for it.
    platform::CatalogItem lookalike;
    lookalike.catalogVersion = "Main";
    lookalike.itemId = "bigGCashPack";
    content.SetItem(lookalike);

    const auto problems = FindProblems(content);

    // Parts of messages are matched, in any order, so further problems that follow from the same
    // mistakes do no harm.
    for (const char* expected :
         {"B5Speed has fewer", "R2P7Power", "1.5 M", "Upgrades: ", "taken for GCash",
          "Title data: Upgrades", "below FullReloadThreshold", "Nowhere"}) {
        EXPECT_THAT(problems, Contains(HasSubstr(expected)));
    }
}

} // namespace
} // namespace content
