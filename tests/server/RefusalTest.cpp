#include "server/Registry.h"
#include "server/ServiceFixture.h"

namespace server {
namespace {

using engine::Json;

/// A player who owns a little of everything, whose investment has ticked without earning.
class Refusals : public ServiceFixture {
protected:
    Refusals() {
        for (const char* type : {"cash", "diamonds", "research"}) {
            Give(type, 1000);
        }
        for (const char* item : {"investmentStarterHouse", "investmentUpgradeCardIndustry",
                                 "diamond_chest", "cardRandomOne", "R1P1Speed"}) {
            Give(item, 1);
        }
        Store(Scope::Player, "StatesInvestments",
              Json::array({{{"Name", "Starter House"}, {"Ticks", 3}, {"ToCollect", 0}},
                           {{"Name", "Diamond Mine"}, {"Ticks", 5}, {"ToCollect", 0}}}));
        Store(Scope::Player, "PlayerSave", {{"PlayerLevel", 6}});
    }

    /// Arguments that many functions read, sound and spoilt.
    static std::vector<Json> Arguments() {
        const Json sound = {{"InvestmentName", "Starter House"},
                            {"amount", 5},
                            {"currency", "diamonds"},
                            {"type", "cash"},
                            {"quantity", 1},
                            {"number", 1},
                            {"itemId", "cash"},
                            {"itemNumber", 1},
                            {"receiptId", "r1"},
                            {"ftue", "manager"},
                            {"stat", "Level"},
                            {"value", 3},
                            {"odds", false},
                            {"isPurchase", true},
                            {"playerLevel", 6},
                            {"containerId", ""},
                            {"openingId", "o1"},
                            {"wps", 1},
                            {"cashCost", 10},
                            {"cardCost", 1},
                            {"instanceId", "x"},
                            {"productionType", "A"},
                            {"blueprintCost", 0},
                            {"amountToPurchase", 2500},
                            {"cost", 1},
                            {"msg", "m"},
                            {"rewardType", "cash"},
                            {"TrainNumber", 1},
                            {"EventType", 1},
                            {"Value", 1},
                            {"wasPurchased", false},
                            {"level", 6}};
        Json negative = sound;
        Json texts = sound;
        for (auto& [key, value] : negative.items()) {
            if (value.is_number()) {
                value = -value.get<double>() - 1;
            }
        }
        for (auto& [key, value] : texts.items()) {
            value = "x";
        }
        return {nullptr, Json::object(), sound, negative, texts};
    }
};

TEST_F(Refusals, ARefusedCallOfAnyFunctionChangesNothing) {
    int refused = 0;
    for (const std::string& name : Function::Names()) {
        for (const Json& argument : Arguments()) {
            SCOPED_TRACE(name + " " + argument.dump());
            const Json before = Snapshot();
            const platform::FunctionResult outcome = Execute(name, argument);
            const bool turnedDown =
                outcome.error || (outcome.result.contains("Status") && !outcome.Succeeded());
            if (turnedDown) {
                ++refused;
                EXPECT_EQ(Snapshot(), before);
            }
        }
    }
    EXPECT_GT(refused, 100);
}

TEST_F(Refusals, NothingToCollectLeavesTheInvestmentAsItWas) {
    const Json answer = ResultOf("ProcessPassiveInvestment", {{"InvestmentName", "Starter House"}});
    EXPECT_EQ(answer, Json({{"Status", 0},
                            {"Message", "There is nothing to collect"},
                            {"Msg", "There is nothing to collect"}}));
    EXPECT_EQ(Stored(Scope::Player, "StatesInvestments")[0]["Ticks"], 3);
}

} // namespace
} // namespace server
