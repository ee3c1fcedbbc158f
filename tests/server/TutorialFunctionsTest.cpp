/*
 * Tests the server function that hands a player the goods for a tutorial step. It raises a balance
 * to the price of the step's upgrade, gives nothing once that upgrade is bought, and refuses a
 * step it does not know.
 */
#include "server/ServiceFixture.h"

namespace server {
namespace {

using engine::Json;

class TutorialFunctions : public ServiceFixture {
protected:
    void Check(const std::string& step) {
        EXPECT_TRUE(Execute("FTUECheck", {{"ftue", step}}).Succeeded()) << step;
    }
    int FirstPrice(const std::string& list) {
        // Read from the content in use, so the tests follow a changed price list.
        return service.CurrentContent()->TitleData("GlobalVariables").at(list).at(0);
    }
};

TEST_F(TutorialFunctions, TopsUpToThePriceHoweverOftenItIsAsked) {
    // 7 and 1 lie below their prices and are raised to them, while 500 lies above its price and
    // must not be lowered. Asking for "manager" twice shows that the price is a level to reach,
    // not an amount to add.
    Give("cash", 7);
    Give("R1P1Speed", 1);
    Give("R1P2Speed", 500);
    for (const char* step : {"manager", "manager", "clones"}) {
        Check(step);
    }
    EXPECT_EQ(Held("cash"), FirstPrice("ProductionUpgradeCost"));
    EXPECT_EQ(Held("R1P1Speed"), FirstPrice("ProductionUpgradeBreaks"));
    EXPECT_EQ(Held("R1P2Speed"), 500);

    Check("level3");
    Check("level3");
    EXPECT_EQ(Held("cash"), FirstPrice("BuildingUpgradeCosts"));
    EXPECT_EQ(Held("B1Speed"), FirstPrice("BuildingUpgradeBreaks"));
}

TEST_F(TutorialFunctions, GivesNothingForAnUpgradeThatIsBought) {
    Store(Scope::Player, "PlayerSave", {{"PlayerLevel", 3}, {"B1SpeedLevel", 1}});
    // Entry 1 of type A has its tier, which settles "manager". Entry 2 of type A has none, so
    // "clones" still gives below, and the entry of type B with the same id must not be taken for
    // it.
    Store(Scope::Player, "BusinessStates", Json::parse(R"([
        {"Type": "A", "Id": 1, "SpeedTier": 1},
        {"Type": "A", "Id": 2, "SpeedTier": 0},
        {"Type": "B", "Id": 2, "SpeedTier": 1}])"));
    const Json before = Snapshot();
    Check("manager");
    Check("level3");
    EXPECT_EQ(Snapshot(), before);

    Check("clones");
    EXPECT_EQ(Held("R1P2Speed"), FirstPrice("ProductionUpgradeBreaks"));
}

TEST_F(TutorialFunctions, RefusesAnUnknownStep) {
    // No argument, a step of the wrong type, and an unknown name.
    for (const Json& argument : {Json(), Json{{"ftue", 3}}, Json{{"ftue", "level4"}}}) {
        ExpectRefused("FTUECheck", argument);
    }
}

} // namespace
} // namespace server
