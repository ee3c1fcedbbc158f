/*
 * Fills the shared registry by hand to pin down the order in which a name is looked up, then
 * compares the text of a registry read ahead with one read in place, and last looks up cards by
 * their line, number and name. The fixture keeps a world alive for its tests, while the read-ahead
 * test builds its own worlds one after another.
 */
#include "game/core/ResourceRef.h"

#include "engine/Json.h"
#include "engine/World.h"
#include "game/core/Cards.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class Registry : public testing::Test {
protected:
    // Gives 0 when nothing is found, so no entry in these tests may have the ID 0.
    static int IdNamed(std::string_view name) {
        const ResourceInfo* entry = ResourceRef::FindBusinessResourceInfo(name);
        return entry ? entry->ID : 0;
    }

    engine::ManualClock clock;
    engine::World world{clock, 1};
};

TEST_F(Registry, GroupsAndFieldsAreSearchedInTheirOrder) {
    ResourceRef& registry = ResourceRef::Instance() = {};
    registry.GreenHouseRef = {
        {{1, "first", "Shared", "", -1, ""}, {2, "plants", "First", "", -1, ""}}, 1, 12};
    registry.Cards.Resources = {{3, "card", "Plants", "b1speed", -1, ""}};
    registry.InvestmentCards.Resources = {{4, "house", "House", "", -1, ""}};
    registry.Resources = {{5, "gem", "Gem", "", -1, ""}, {6, "stone", "Shared", "GEM", -1, ""}};

    // Within a group the third field is tried on every entry before the second: entry 1 holds
    // "first" in its second field, yet entry 2 wins with "First" in its third.
    EXPECT_EQ(IdNamed("FIRST"), 2);
    EXPECT_EQ(IdNamed("plants"), 2);
    EXPECT_EQ(IdNamed("shared"), 1);
    // The fourth field goes before both, so entry 6 with "GEM" beats entry 5, which comes earlier.
    EXPECT_EQ(IdNamed("gem"), 6);
    EXPECT_EQ(IdNamed("nothing"), 0);
    // Unlike names, catalog keys must match in case.
    EXPECT_TRUE(ResourceRef::FindBusinessResourceInfoByCatalog("b1speed"));
    EXPECT_FALSE(ResourceRef::FindBusinessResourceInfoByCatalog("B1Speed"));
    EXPECT_FALSE(ResourceRef::FindBusinessResourceInfo(4));
    EXPECT_TRUE(ResourceRef::FindResouceInfo(2));
    EXPECT_FALSE(ResourceRef::FindResouceInfo(5));
}

/// The program reads the registry on a thread of its own as it starts; the first world takes that
/// read, and every later one reads the file itself, as a world that nothing read ahead for does.
TEST(RegistryAhead, TheRegistryReadAheadIsTheOneReadInPlace) {
    const engine::ManualClock clock;
    const auto written = [&clock] {
        const engine::World world(clock, 1);
        EXPECT_EQ(ResourceRef::IconOf("Starter House"), "investments/starter_house");
        return engine::ToJsonText(ResourceRef::Instance());
    };
    const std::string inPlace = written();
    ResourceRef::ReadAhead();
    EXPECT_EQ(written(), inPlace);
    EXPECT_EQ(written(), inPlace);
}

TEST_F(Registry, CardsAreFoundByLineAndInvestmentAndHavePictures) {
    EXPECT_EQ(AllCards().size(), 122U);
    EXPECT_EQ(FindProductionCard("C", 12, "Power"), FindCard("R3P12Power"));
    EXPECT_EQ(FindCard("R2P2Speed")->Picture(), "lines/kief");
    EXPECT_EQ(FindInvestmentCard("Robotics Industry")->id, "CardRoboticsIndustry");
    EXPECT_FALSE(FindProductionCard("D", 1, "Speed"));
    EXPECT_FALSE(FindProductionCard("A", 13, "Speed"));
    EXPECT_FALSE(FindProductionCard("A", 1, "speed"));
    EXPECT_FALSE(FindInvestmentCard(""));
}

} // namespace
} // namespace game
