/*
 * Buys from an event's shop through the service and reads the balances back with Held, on each of
 * the two databases. Every test first gives diamonds, so what is left shows how often a price was
 * taken. The receipt ties a resend to its purchase: the same receipt must bring the same answer
 * and no second charge, while a new one buys again.
 */
#include "server/ServiceFixture.h"

namespace server {
namespace {

using engine::Json;
using EventShopFunctions = ServiceFixtureOnEachDatabase;

Json Purchase(const std::string& itemId, int price, const std::string& receiptId) {
    return {{"catalogVersion", "CandyEvent"},
            {"itemId", itemId},
            {"price", price},
            {"receiptId", receiptId}};
}

TEST_P(EventShopFunctions, ACashBundleTakesItsDiamondsOnceAndGrantsNoMainCash) {
    // 100 diamonds pay for two bundles of 40 and leave 20. Were the resend charged too, the first
    // check would find 20 instead of 60.
    Give("diamonds", 100);
    const Json bundle = Purchase("cashbundle_lvl10low", 40, "shop-1");
    const Json first = ResultOf("EventShopPurchase", bundle);
    EXPECT_EQ(first["Status"], 1);
    EXPECT_EQ(first["Cash"], 400000);
    // The answer was lost, and the game asks again under the same receipt, perhaps after a restart.
    EXPECT_EQ(ResultOf("EventShopPurchase", bundle), first);
    EXPECT_EQ(Held("diamonds"), 60);
    // Event cash lives in the event's save: the main game's cash is untouched.
    EXPECT_EQ(Held("cash"), 0);
    // Another receipt is another purchase.
    EXPECT_EQ(ResultOf("EventShopPurchase", Purchase("cashbundle_lvl10low", 40, "shop-2"))["Cash"],
              400000);
    EXPECT_EQ(Held("diamonds"), 20);
}

// Also when an event's cash bundle is bought as a plain item.
TEST_P(EventShopFunctions, AnEventsCatalogGrantsNoMainCash) {
    Give("diamonds", 20);
    // The price is the whole balance, so the zero diamonds below prove that the purchase went
    // through and that the missing cash is not just the mark of a refusal.
    Ask("PurchaseItem", {{"catalogVersion", "CandyEvent"},
                         {"itemId", "cashbundle_lvl5low"},
                         {"currency", "DM"},
                         {"price", 20}});
    EXPECT_EQ(Held("diamonds"), 0);
    EXPECT_EQ(Held("cash"), 0);
}

TEST_P(EventShopFunctions, AChestOrATimeTravelEntersTheInventoryOnce) {
    // 200 less 120 for the chest and 60 for the time travel leaves 20, each resend being free.
    Give("diamonds", 200);
    const Json chest = ResultOf("EventShopPurchase", Purchase("epic_chest", 120, "chest-1"));
    ASSERT_EQ(chest["Items"].size(), 1);
    EXPECT_EQ(chest["Items"][0]["itemId"], "epic_chest");
    EXPECT_EQ(chest["Items"][0]["catalogVersion"], "CandyEvent");
    EXPECT_EQ(ResultOf("EventShopPurchase", Purchase("epic_chest", 120, "chest-1")), chest);
    EXPECT_EQ(Held("epic_chest"), 1);
    ResultOf("EventShopPurchase", Purchase("timeTravel4h", 60, "travel-1"));
    ResultOf("EventShopPurchase", Purchase("timeTravel4h", 60, "travel-1"));
    EXPECT_EQ(Held("timeTravel4h"), 1);
    EXPECT_EQ(Held("diamonds"), 20);
}

TEST_P(EventShopFunctions, RefusalsChangeNothing) {
    Give("diamonds", 30);
    // Only the first costs more than the 30 held. The others fail by their form or price: 19 is
    // one below the bundle's 20, and a price of -20, if subtracted, would add diamonds.
    const Json refused[] = {
        Purchase("epic_chest", 120, "poor"),
        Purchase("cashbundle_lvl5low", 19, "cheap"),
        Purchase("cashbundle_lvl5low", -20, "negative"),
        Purchase("nothing", 20, "unknown"),
        Purchase("cashbundle_lvl5low", 20, ""),
        {{"catalogVersion", "Main"},
         {"itemId", "cashbundle_lvl5low"},
         {"price", 20},
         {"receiptId", "main"}},
        {{"catalogVersion", "CandyEvent"},
         {"itemId", "cashbundle_lvl5low"},
         {"price", "20"},
         {"receiptId", "text"}},
        {{"catalogVersion", "CandyEvent"}, {"itemId", "cashbundle_lvl5low"}, {"receiptId", "no"}},
        {{"itemId", "cashbundle_lvl5low"}, {"price", 20}, {"receiptId", "noversion"}},
    };
    for (const Json& argument : refused) {
        ExpectRefused("EventShopPurchase", argument);
    }
    EXPECT_EQ(Held("diamonds"), 30);
    EXPECT_EQ(Held("epic_chest"), 0);
}

INSTANTIATE_TEST_SUITE_P(Databases, EventShopFunctions, testing::Values("Embedded", "Postgres"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace server
