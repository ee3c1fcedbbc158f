/*
 * Calls the server functions that spend a player's cards and packs, and compares the answer with
 * what the player holds afterwards. A test first gives the player cash, a stack or a pack, then
 * sends a request built by one of the fixture's helpers. Refusals are tried beside the successes,
 * with amounts just past what is held.
 */
#include "server/ServiceFixture.h"

namespace server {
namespace {

using engine::Json;

class CardPurchaseFunctions : public ServiceFixture {
protected:
    // An upgrade names its stack by instance rather than by item, so this hands back the id of the
    // first instance granted.
    std::string Stack(const std::string& itemId, int count) {
        return WithPlayer(
            [&](Player& player) { return player.GrantItem(itemId, count).at(0).instanceId; });
    }
    // Takes JSON values instead of numbers, so that a test can also send a text or null where a
    // number belongs.
    static Json Upgrade(Json cash, Json cards, Json stack) {
        return {{"cashCost", cash}, {"cardCost", cards}, {"instanceId", stack}};
    }
    static Json Pack(int number, bool odds = false, bool isPurchase = true) {
        return {{"number", number}, {"odds", odds}, {"isPurchase", isPurchase}};
    }
};

TEST_F(CardPurchaseFunctions, AnUpgradeTakesCashAndCardsAndRaisesTheNetWorth) {
    Give("cash", 2500);
    const std::string stack = Stack("R1P1Speed", 5);

    EXPECT_EQ(ResultOf("PurchaseProductionUpgrade", Upgrade(1500.0, 2, stack))["Status"], 1);
    EXPECT_EQ(ResultOf("PurchaseProductionUpgrade", Upgrade(600, 3, stack))["Status"], 1);

    // 2500 - 1500 - 600 leaves 400, and 5 - 2 - 3 leaves no card; the net worth rises by one for
    // each upgrade.
    EXPECT_EQ(Held("cash"), 400);
    EXPECT_EQ(Held("R1P1Speed"), 0);
    EXPECT_EQ(WithPlayer([](Player& player) { return player.Statistic(networthStatistic); }), 2);
}

TEST_F(CardPurchaseFunctions, AnUpgradeIsAllOrNothing) {
    Give("cash", 100);
    const std::string stack = Stack("B1Speed", 2);
    // With 100 cash and 2 cards held, 101 cash or 3 cards is one too many while the other half
    // could be paid. The last request names a stack of another item.
    for (const Json& argument :
         {Upgrade(101, 2, stack), Upgrade(100, 3, stack), Upgrade(-1, 1, stack),
          Upgrade(1, 0, stack), Upgrade("1", 1, stack), Upgrade(1, 1, ""), Upgrade(1, 1, nullptr),
          Upgrade(1, 1, Stack("timeTravel1h", 1))}) {
        ExpectRefused("PurchaseProductionUpgrade", argument);
    }
}

TEST_F(CardPurchaseFunctions, APackIsUsedUpAndGrantsTheCardsItNames) {
    Give("cardRandomEight", 1);
    // One pack of eight is held, so other sizes are refused, and so is the right size when it is
    // neither a purchase nor a question about odds.
    for (const Json& argument : {Pack(4), Pack(3), Pack(8, false, false)}) {
        ExpectRefused("GetRandomBuildingUpgrades", argument);
    }

    const auto cards =
        ResultOf("GetRandomBuildingUpgrades", Pack(8))["Cards"].get<std::vector<std::string>>();

    ASSERT_EQ(cards.size(), 8U);
    for (const std::string& card : cards) {
        // The same card can be drawn more than once: drawn twice, it is listed twice and must be
        // held twice.
        EXPECT_EQ(Held(card), std::ranges::count(cards, card)) << card;
    }
    ExpectRefused("GetRandomBuildingUpgrades", Pack(8));
}

TEST_F(CardPurchaseFunctions, TheOddsAddUpToOneAndCostNothing) {
    Give("cardRandomOne", 1);
    const Json before = Snapshot();

    const Json odds = ResultOf("GetRandomBuildingUpgrades", Pack(1, true, false))["Odds"];

    double sum = 0;
    for (const Json& entry : odds) {
        sum += entry.at("Odds").get<double>();
    }
    EXPECT_EQ(odds.size(), 11U);
    // A sum of eleven fractions may be off by rounding, hence the tolerance.
    EXPECT_NEAR(sum, 1, 1e-9);
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
} // namespace server
