#include "server/ServiceFixture.h"

namespace server {
namespace {

using engine::Json;

class InvestmentFunctions : public ServiceFixture {
protected:
    void StoreYield(const std::string& name, const Json& amount) {
        Store(Scope::Player, "StatesInvestments",
              Json::array({{{"Name", name}, {"Ticks", 3}, {"ToCollect", amount}}}));
    }
    const Json house = {{"InvestmentName", "Starter House"}};
};

TEST_F(InvestmentFunctions, AnOwnedInvestmentPaysWhatIsStoredOnce) {
    StoreYield("Starter House", 120);
    ExpectRefused("ProcessPassiveInvestment", house);
    Give("investmentStarterHouse", 1);

    EXPECT_EQ(ResultOf("ProcessPassiveInvestment", house)["Status"], 1);

    EXPECT_EQ(Held("cash"), 120);
    EXPECT_EQ(Stored(Scope::Player, "StatesInvestments")[0]["Ticks"], 0);
    EXPECT_EQ(ResultOf("ProcessPassiveInvestment", house)["Msg"], "There is nothing to collect");
}

TEST_F(InvestmentFunctions, BadAmountsAndOtherKindsPayNoCash) {
    Give("investmentStarterHouse", 1);
    for (const Json& amount : {Json(-5), Json("7"), Json(1e12)}) {
        StoreYield("Starter House", amount);
        ExpectRefused("ProcessPassiveInvestment", house);
    }
    Give("investmentSmokeShop", 1);
    StoreYield("Smoke Shop", 50);
    for (const Json& name : {Json("Smoke Shop"), Json("Moon Base"), Json(3), Json()}) {
        ExpectRefused("ProcessPassiveInvestment", {{"InvestmentName", name}});
    }
}

TEST_F(InvestmentFunctions, TheMinePaysAFullLoadAtMostEvenWhenItsItemIsGone) {
    StoreYield("Diamond Mine", 100000);

    EXPECT_EQ(ResultOf("ProcessDiamondMine", Json::object())["Status"], "Success");

    EXPECT_EQ(Held("diamonds"), 36);
    ExpectRefused("ProcessDiamondMine", Json::object());
}

TEST_F(InvestmentFunctions, OnlyTheRememberedDropIsGrantedAndOnlyOnce) {
    ExpectRefused("GetCardIndustryDrop", nullptr);
    Give("investmentUpgradeCardIndustry", 1);
    const Json drop = ResultOf("GetCardIndustryDrop");
    EXPECT_EQ(ResultOf("GetCardIndustryDrop"), drop);
    const std::string card = drop["rewardType"];
    const int quantity = std::stoi(drop["quantity"].get<std::string>());
    const Json claim = {{"rewardType", card}, {"quantity", quantity}};

    ExpectRefused("ProcessCardIndustryDrop", {{"rewardType", card}, {"quantity", quantity + 1}});
    ExpectRefused("ProcessCardIndustryDrop", {{"rewardType", "cash"}, {"quantity", quantity}});
    EXPECT_EQ(ResultOf("ProcessCardIndustryDrop", claim)["Status"], 1);

    EXPECT_EQ(Held(card), quantity);
    ExpectRefused("ProcessCardIndustryDrop", claim);
}

} // namespace
} // namespace server
