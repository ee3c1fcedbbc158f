/*
 * Checks that opening an event chest grants its contents once, however often the request is sent,
 * and that a bad request changes nothing. Opening builds a request, OpenEventContainer answers
 * with the drawn lines, and Held tells what the player then owns. As the contents are drawn, the
 * expected amounts are summed from the answer itself with Kept and not written into the tests.
 */
#include "server/ServiceFixture.h"

namespace server {
namespace {

using engine::Json;

class EventChestFunctions : public ServiceFixture {
protected:
    // The defaults describe a new free chest with no container behind it. The changes replace
    // fields of the same name and leave the rest; a null among them becomes the field's value and
    // does not remove the field.
    static Json Opening(const std::string& type, const Json& changes = Json::object()) {
        Json request{{"containerId", ""}, {"playerLevel", 12},   {"questId", 0},
                     {"type", type},      {"isFreeChest", true}, {"isNew", true}};
        request.update(changes);
        return request;
    }
    /// What the server keeps of a chest's lines; the client credits the rest.
    static int Kept(const Json& lines, const std::string& type) {
        // Quantities travel as strings, so each is converted before it is added. Several lines of
        // one type are summed, and a type that does not occur gives 0.
        int total = 0;
        for (const Json& line : lines) {
            total +=
                line["rewardType"] == type ? std::stoi(line["quantity"].get<std::string>()) : 0;
        }
        return total;
    }
};

TEST_F(EventChestFunctions, AResentOpeningIsAnsweredAsTheFirstAndGrantsOnce) {
    const Json request = Opening("legendary_chest", {{"openingId", "free-1"}});
    const Json first = ResultOf("OpenEventContainer", request);
    EXPECT_EQ(first["Status"], 1);
    // With no lines, every sum below would be 0 and would match an empty inventory, so the test
    // stops here.
    ASSERT_FALSE(first["Container"].empty());
    // The answer was lost and the game asks again, after a restart as the same opening.
    EXPECT_EQ(ResultOf("OpenEventContainer", request), first);
    const int diamonds = Kept(first["Container"], "diamonds");
    EXPECT_GT(diamonds, 0) << "a legendary chest always holds diamonds";
    // The chest has been asked for twice by now, so holding exactly one chest's diamonds shows
    // that the second request granted nothing.
    EXPECT_EQ(Held("diamonds"), diamonds);
    EXPECT_EQ(Held("timeTravel1h"), Kept(first["Container"], "timeTravel1h"));
    // Cash and cards are the event's, which the client keeps: the server grants none of them.
    EXPECT_EQ(Held("cash"), 0);
    for (const Json& line : first["Container"]) {
        const std::string type = line["rewardType"];
        if (type != "diamonds" && !type.starts_with("timeTravel")) {
            EXPECT_EQ(Held(type), 0) << type;
        }
    }

    // A new openingId makes it another opening even though the rest of the request is the same, so
    // its diamonds are added to the first ones.
    const Json other =
        ResultOf("OpenEventContainer", Opening("legendary_chest", {{"openingId", "free-2"}}));
    EXPECT_EQ(Held("diamonds"), diamonds + Kept(other["Container"], "diamonds"));
}

TEST_F(EventChestFunctions, AnOwnedChestIsUsedUpOnce) {
    // The chest is granted first because the request has to name an instance the player really
    // holds.
    const std::string instance = WithPlayer(
        [](Player& player) { return player.GrantItem("epic_chest").front().instanceId; });
    // There is no openingId here, so the chest's own instance must tell a resend from a new
    // opening. The second request gets the first answer although the chest is already gone.
    const Json request = Opening("epic_chest", {{"containerId", instance}, {"isFreeChest", false}});
    const Json first = ResultOf("OpenEventContainer", request);
    EXPECT_EQ(Held("epic_chest"), 0);
    EXPECT_EQ(ResultOf("OpenEventContainer", request), first);
    EXPECT_EQ(Held("diamonds"), Kept(first["Container"], "diamonds"));
}

TEST_F(EventChestFunctions, RefusalsChangeNothing) {
    const std::string instance = WithPlayer(
        [](Player& player) { return player.GrantItem("epic_chest").front().instanceId; });
    // The first row names the owned chest but claims a better type; the second names an instance
    // the player does not hold. "diamonds" is an item but not a chest. The other rows break one
    // field each, by a wrong type, an impossible number or an empty value.
    const Json refused[] = {
        Opening("epic_chest", {{"containerId", instance}, {"type", "legendary_chest"}}),
        Opening("epic_chest", {{"containerId", "nobody's"}}),
        Opening("diamonds"),
        Opening(""),
        Opening("epic_chest", {{"playerLevel", 0}}),
        Opening("epic_chest", {{"playerLevel", "twelve"}}),
        Opening("epic_chest", {{"playerLevel", 2.5}}),
        Opening("epic_chest", {{"questId", -1}}),
        Opening("epic_chest", {{"isFreeChest", "yes"}}),
        Opening("epic_chest", {{"containerId", nullptr}}),
        Opening("epic_chest", {{"openingId", ""}}),
    };
    for (const Json& argument : refused) {
        ExpectRefused("OpenEventContainer", argument);
    }
    Json missing = Opening("epic_chest");
    // Opening can only set fields, so a missing one has to be erased by hand.
    missing.erase("isNew");
    ExpectRefused("OpenEventContainer", missing);
    // The owned chest is still there, so the request that named it under another type did not use
    // it up.
    EXPECT_EQ(Held("epic_chest"), 1);
}

} // namespace
} // namespace server
