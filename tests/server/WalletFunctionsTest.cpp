/*
 * Tests the server functions that collect, spend and convert a player's currencies. The cases run
 * a function by name, then compare the balances held, the net worth and the answer's status.
 * Together they fix how fractions are rounded, where balances stop, which arguments are refused,
 * and that a repeated receipt is not booked twice.
 */
#include "server/ServiceFixture.h"

namespace server {
namespace {

using engine::Json;
using WalletFunctions = ServiceFixture;

constexpr int largestBalance = std::numeric_limits<int>::max();

TEST_F(WalletFunctions, CollectedCashIsRoundedAndStopsAtTheLargestBalance) {
    for (const double amount : {0.0, 10.6, 4.4}) {
        EXPECT_EQ(ResultOf("CloudCollectCash", {{"amount", amount}})["Status"], "Success");
    }
    // 10.6 counts as 11 and 4.4 as 4, and an amount of 0 is accepted.
    EXPECT_EQ(Held("cash"), 15);

    // Far beyond an int, so the balance is capped and the call still succeeds.
    EXPECT_EQ(ResultOf("CloudCollectCash", {{"amount", 3e38}})["Status"], "Success");
    EXPECT_EQ(Held("cash"), largestBalance);
}

TEST_F(WalletFunctions, SmallSpendsAddUpInTheNetWorth) {
    // The statistic shows whole thousands, yet the remainder is kept: 600 gives 0, 1200 gives 1,
    // and 1800 more make 3000, which gives 3. Rounding each spend by itself would lose both of the
    // 600s.
    const auto thousands = [&] { return Ask("GetStatistics")["statistics"][networthStatistic]; };
    Give("cash", 1200);
    ResultOf("SpendCash", {{"amount", 600.0}});
    EXPECT_EQ(thousands(), 0);
    ResultOf("SpendCash", {{"amount", 600.0}});
    EXPECT_EQ(thousands(), 1);
    ResultOf("AddNetworth", {{"amount", 1800}});
    EXPECT_EQ(thousands(), 3);
    EXPECT_EQ(Held("cash"), 0);
}

TEST_F(WalletFunctions, EachSpendTakesItsOwnCurrency) {
    Give("diamonds", 10);
    Give("research", 10);
    EXPECT_EQ(ResultOf("SpendCurrency",
                       {{"currency", "diamonds"}, {"amount", 3.0}, {"caller", "TrainReturn"}}),
              Json({{"Status", "Success"},
                    {"Spent", "diamonds"},
                    {"Amount", 3},
                    {"Source", "TrainReturn"}}));
    ResultOf("SpendResearch", {{"amount", 10}});
    // The amount is rounded up, 2500.2 to 2501, and this function reports its success as the
    // number 1.
    EXPECT_EQ(
        ResultOf("PurchaseCashWithDiamonds", {{"amountToPurchase", 2500.2}, {"cost", 2}})["Status"],
        1);

    // 10 less the 3 spent and the 2 paid for cash.
    EXPECT_EQ(Held("diamonds"), 5);
    EXPECT_EQ(Held("research"), 0);
    EXPECT_EQ(Held("cash"), 2501);
    // Unlike spent cash, spent diamonds and research do not count towards the net worth.
    EXPECT_EQ(WithPlayer([](Player& player) { return player.Account().networth; }), 0);
}

TEST_F(WalletFunctions, RewardsAreCurrenciesOrItemsButNeverChests) {
    service.EditContent([](Content& content) {
        content.SetItem({.itemId = "sticker", .stackable = true});
        content.SetItem({.itemId = "epic_chest"});
    });
    for (const char* type : {"cash", "diamonds", "research", "sticker", "epic_chest"}) {
        EXPECT_EQ(ResultOf("CollectReward", {{"type", type}, {"quantity", 7}})["Status"],
                  "Success");
        // The chest is in the catalog and its reward is answered with success, but nothing is
        // handed over.
        EXPECT_EQ(Held(type), std::string(type) == "epic_chest" ? 0 : 7) << type;
    }
}

TEST_F(WalletFunctions, BadArgumentsAndOverdraftsAreRefused) {
    for (const char* type : {"cash", "diamonds", "research"}) {
        Give(type, 10);
    }
    // Each call breaks one rule. 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to
    // 32 bits. 2501 cash is too much for one diamond, and a cost of 11 is more than the 10
    // diamonds held.
    const std::pair<const char*, const char*> calls[] = {
        {"CloudCollectCash", R"(null)"},
        {"CloudCollectCash", R"({"amount": -1})"},
        {"CloudCollectCash", R"({"amount": "5"})"},
        {"SpendCash", R"({"amount": 11})"},
        {"SpendCash", R"({"amount": 4294967297})"},
        {"SpendCurrency", R"({"currency": "diamonds", "amount": 11})"},
        {"SpendCurrency", R"({"currency": "gold", "amount": 1})"},
        {"SpendCurrency", R"({"currency": "diamonds", "amount": 1, "caller": 7})"},
        {"SpendResearch", R"({"amount": 1.5})"},
        {"AddNetworth", R"({"amount": -5})"},
        {"CollectReward", R"({"type": "cash", "quantity": -5})"},
        {"CollectReward", R"({"type": "no such item", "quantity": 1})"},
        {"PurchaseCashWithDiamonds", R"({"amountToPurchase": 2501, "cost": 1})"},
        {"PurchaseCashWithDiamonds", R"({"amountToPurchase": 27500, "cost": 11})"},
        {"UpdateStat", R"({"stat": "Networth All Players", "value": 1000})"},
    };
    for (const auto& [function, argument] : calls) {
        ExpectRefused(function, Json::parse(argument));
    }

    Give("cash", largestBalance);
    // Bought cash that does not fit is refused, whereas collected cash is capped, so no diamond is
    // paid for cash that cannot be held.
    ExpectRefused("PurchaseCashWithDiamonds", {{"amountToPurchase", 1}, {"cost", 1}});
}

TEST_F(WalletFunctions, AResentCallIsAnsweredAsFirstHoweverManyCameBetween) {
    Give("diamonds", 10);
    // The receipt id marks a call as the same one when it is sent again.
    const Json spend = {{"currency", "diamonds"}, {"amount", 3}, {"receiptId", "spend"}};
    const Json first = ResultOf("SpendCurrency", spend);
    ResultOf("CloudCollectCash", {{"amount", 5}, {"receiptId", "early"}});
    for (int number = 0; number < 200; ++number) {
        ResultOf("CloudCollectCash", {{"amount", 1}, {"receiptId", std::to_string(number)}});
    }
    // Both early receipts are sent again after 200 others, so remembering just the latest few
    // would book them twice.
    ResultOf("CloudCollectCash", {{"amount", 5}, {"receiptId", "early"}});
    EXPECT_EQ(ResultOf("SpendCurrency", spend), first);

    // 5 once and 200 times 1. A second booking of the early receipt would make it 210.
    EXPECT_EQ(Held("cash"), 205);
    EXPECT_EQ(Held("diamonds"), 7);
}

TEST_F(WalletFunctions, TheStartingGoodsAreNotGrantedAgain) {
    const Json before = Snapshot();
    // Success is reported although nothing changes, so asking again does no harm.
    EXPECT_EQ(ResultOf("NewPlayer", Json::object())["Status"], "Success");
    EXPECT_EQ(Snapshot(), before);
}

} // namespace
} // namespace server
