/*
 * Spoils the event's production lines and upgrade tables, one entry each, and expects the content
 * check to name every fault. All edits are made on one JSON value and checked together after it is
 * stored.
 */
#include "tools/content/ContentCheck.h"

#include "engine/Paths.h"

#include <gmock/gmock.h>

namespace content {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(EventRules, LinesAndTablesTheEventCannotRunOnAreNamed) {
    auto content = server::Content::Load(engine::ContentDirectory());
    engine::Json event = content.TitleData("EventOneData");
    // A reference into the event, so changes to the lines are part of the text stored below.
    engine::Json& lines = event["Businesses"];
    lines[1]["UnlockCost"] = "1";
    lines[2]["BaseCostResourceD"] = "5";
    lines[3]["BaseSpeed"] = 0;
    lines[4]["BaseCostResourceB"] = "";
    // Two lines of the same name: entry 7 takes the name of entry 6, and the message is looked for
    // under that name.
    lines[7]["Name"] = lines[6]["Name"];
    // One entry fewer than needed is enough; the message states the number required, 10.
    event["ProductionUpgradeCost"].erase(0);
    event["GlobalUpgradeMagicChance"][0] = 3;
    event["BuildingUpgradeCashEffect"][0] = 10;
    event["GlobalUpgradeMagicMultiplier"][0] = 0;
    event["GlobalVariables"]["LegendaryWorkersDropFactor"] = 0;
    event["GlobalVariables"]["BuildingCUnlockCost"] = "0";
    event["ItemAvailability"].erase("R3P4Speed");
    content.SetTitleData("EventOneData", event.dump());

    const auto problems = FindProblems(content);

    // Names are read from the content instead of written out, so renaming a line does not break
    // the test. That makes the texts computed strings, which is why the list is not of plain
    // literals.
    for (const std::string& expected : std::vector<std::string>{
             lines[1]["Name"].get<std::string>() + " opens before it can be seen",
             lines[2]["Name"].get<std::string>() + " costs a fourth resource",
             lines[3]["Name"].get<std::string>() + " needs workers",
             "amount \"\" that is no number",
             lines[6]["Name"].get<std::string>() + " is listed twice",
             std::string("ProductionUpgradeCost needs 10"),
             "GlobalUpgradeMagicChance does not start at 0",
             "BuildingUpgradeCashEffect does not start at 0",
             "GlobalUpgradeMagicMultiplier does not start at 1", "drop would be empty",
             "a building opens for \"0\"", "ItemAvailability lacks R3P4Speed"}) {
        EXPECT_THAT(problems, Contains(HasSubstr(expected)));
    }
}

} // namespace
} // namespace content
