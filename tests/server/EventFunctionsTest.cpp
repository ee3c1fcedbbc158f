/*
 * Checks the event calls that buy event cash with diamonds, upgrade production and draw a flying
 * bonus, on each database. Requests are written out as JSON and sent by ResultOf, or by
 * ExpectRefused where they must fail; Held then shows whether the server's side of the player
 * changed.
 */
#include "server/ServiceFixture.h"

namespace server {
namespace {

using engine::Json;
using EventFunctions = ServiceFixtureOnEachDatabase;

// Both answers report success, yet the diamonds fall only from 10 to 7, one payment of 3: the
// receiptId marks the second request as the same purchase. The amount may have a fraction.
TEST_P(EventFunctions, EventCashTakesItsDiamondsOncePerReceipt) {
    Give("diamonds", 10);
    const Json purchase{{"amountToPurchase", 5000.5}, {"cost", 3}, {"receiptId", "cash-1"}};
    EXPECT_EQ(ResultOf("EventPurchaseCashWithDiamonds", purchase)["Status"], 1);
    // The answer was lost, and the game asks again.
    EXPECT_EQ(ResultOf("EventPurchaseCashWithDiamonds", purchase)["Status"], 1);
    EXPECT_EQ(Held("diamonds"), 7);
    // The event's cash lives on the client: the server's cash is untouched.
    EXPECT_EQ(Held("cash"), 0);
}

TEST_P(EventFunctions, RefusalsChangeNothing) {
    // Two diamonds are enough for some of the costs below but not for the 5 of the second row. The
    // other rows offer a single diamond for 5000, or send a negative, non-numeric or missing
    // amount.
    Give("diamonds", 2);
    const Json refused[] = {
        {{"amountToPurchase", 5000}, {"cost", 1}},
        {{"amountToPurchase", 12500}, {"cost", 5}},
        {{"amountToPurchase", -5000}, {"cost", 2}},
        {{"amountToPurchase", "lots"}, {"cost", 2}},
        {{"cost", 2}},
    };
    for (const Json& argument : refused) {
        ExpectRefused("EventPurchaseCashWithDiamonds", argument);
    }
    // An upgrade is refused both without an instanceId and with one that the player does not hold.
    ExpectRefused("PurchaseProductionUpgrade", {{"cashCost", 10}, {"cardCost", 1}});
    ExpectRefused("PurchaseProductionUpgrade",
                  {{"cashCost", 10}, {"cardCost", 1}, {"instanceId", "nothing"}});
    // All fields are present here, and the negative resourceA is the one that cannot be true.
    ExpectRefused("GetEventPuff", {{"level", 3},
                                   {"resourceA", -1},
                                   {"resourceB", 0},
                                   {"resourceC", 0},
                                   {"factoryUnlocked", false},
                                   {"bakeryUnlocked", false},
                                   {"wps", 1},
                                   {"adReady", true}});
    // One check at the end covers every request above, for any diamond taken on the way would show
    // here.
    EXPECT_EQ(Held("diamonds"), 2);
}

TEST_P(EventFunctions, AFlyingBonusDropsOnlyWhatIsOpen) {
    std::set<std::string> drops;
    // The drop is drawn at random, so one call proves little. Over 60 rounds each open drop is all
    // but certain to come up at least once. The factory is open in the 30 even rounds, the bakery
    // in none.
    for (int round = 0; round < 60; ++round) {
        const Json puff = ResultOf("GetEventPuff", {{"level", 4},
                                                    {"resourceA", 100},
                                                    {"resourceB", 0},
                                                    {"resourceC", 0},
                                                    {"factoryUnlocked", round % 2 == 0},
                                                    {"bakeryUnlocked", false},
                                                    {"wps", 3},
                                                    {"adReady", false}});
        // No ad is ready in any round, and the bonus must then be of the normal type.
        EXPECT_EQ(puff["type"], "Normal");
        drops.insert(puff["drop"].get<std::string>());
        // Cash is the level's worth; the other drops are sized by the client.
        EXPECT_EQ(puff["quantity"], puff["drop"] == "cash" ? 4 * 250 : 0);
    }
    // Comparing whole sets checks both directions: each open drop was seen, and nothing else was,
    // resourceC included.
    EXPECT_EQ(drops, (std::set<std::string>{"cash", "workers", "resourceA", "resourceB"}));
    EXPECT_EQ(ResultOf("GrantEventPuffRewards")["Status"], 1);
}

// Runs every test above once per database, with the database's name as the last part of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Databases, EventFunctions, testing::Values("Embedded", "Postgres"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace server
