#include "server/ServiceFixture.h"

namespace server {
namespace {

using engine::Json;
class EventQuestFunctions : public ServiceFixtureOnEachDatabase {
protected:
    /// The lines that the client reads for a quest.
    Json Published(int level, int id) {
        const Json document = Stored(Scope::Player, "EventQuestRewards");
        return engine::ParseJson(
            document[std::to_string(level)][std::to_string(id)].get<std::string>());
    }
};

/// The chest of the content's quest 4 of level 20, a legendary one.
Json Build(int level = 20, int id = 4, const std::string& type = "legendary_chest") {
    return {{"playerLevel", level},
            {"isQuest", true},
            {"questId", id},
            {"type", type},
            {"isFreeChest", false},
            {"freeChestId", id},
            {"factoryUnlocked", true},
            {"bakeryUnlocked", false},
            {"resourceA", 10},
            {"resourceB", 10},
            {"resourceC", 10},
            {"wps", 12.5},
            {"eventName", "CandyEvent"}};
}

Json Process(int level = 20, int id = 4) {
    return {{"playerLevel", 20},
            {"isQuest", true},
            {"typeId", 2},
            {"questLevel", level},
            {"questId", id}};
}

TEST_P(EventQuestFunctions, AQuestChestIsBuiltForTheClientAndGrantedOnceWhateverTheResends) {
    // Another quest's entry, written by the client, stays as it is.
    Store(Scope::Player, "EventQuestRewards", {{"1", {{"1", ""}}}});
    EXPECT_EQ(ResultOf("RetrieveEventContainerContents", Build())["Status"], "Success");
    const Json lines = Published(20, 4);
    EXPECT_EQ(Stored(Scope::Player, "EventQuestRewards")["1"]["1"], "");
    std::map<std::string, std::string> byType;
    for (const Json& line : lines) {
        byType[line["rewardType"]] = line["quantity"];
    }
    // The event's own chest draw: cash of the quest's level, and a legendary chest's diamonds.
    EXPECT_EQ(byType.at("cash"), std::to_string(60 * 250 * 20));
    const int diamonds = std::stoi(byType.at("diamonds"));
    EXPECT_GE(diamonds, 10);
    // Building C is closed, so its resource is never drawn.
    EXPECT_FALSE(byType.contains("resourceC"));
    EXPECT_EQ(Held("diamonds"), 0);

    EXPECT_EQ(ResultOf("ProcessEventBufferedRewards", Process())["Status"], 1);
    // The answer was lost; the game asks again, and builds again after a restart.
    EXPECT_EQ(ResultOf("ProcessEventBufferedRewards", Process())["Message"], "Settled before");
    EXPECT_EQ(ResultOf("RetrieveEventContainerContents", Build())["Status"], "Success");
    EXPECT_EQ(Published(20, 4), lines);
    EXPECT_EQ(ResultOf("ProcessEventBufferedRewards", Process())["Status"], 1);
    EXPECT_EQ(Held("diamonds"), diamonds);
    EXPECT_EQ(Held("timeTravel1h"), byType.contains("timeTravel1h") ? 1 : 0);
    // The event's cash lives on the client.
    EXPECT_EQ(Held("cash"), 0);
}

TEST_P(EventQuestFunctions, AChestNotYetGrantedIsDrawnAgainAndACommonOneHoldsNoWorkers) {
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(ResultOf("RetrieveEventContainerContents", Build(1, 1, "common_chest"))["Status"],
                  "Success");
        for (const Json& line : Published(1, 1)) {
            EXPECT_NE(line["rewardType"], "workers");
        }
    }
}

TEST_P(EventQuestFunctions, RefusalsChangeNothing) {
    const auto with = [](Json argument, const std::string& key, const Json& value) {
        if (value.is_null()) {
            argument.erase(key);
        } else {
            argument[key] = value;
        }
        return argument;
    };
    const std::pair<std::string, Json> builds[] = {
        {"playerLevel", nullptr}, {"playerLevel", 22},    {"questId", "4"},
        {"questId", 50},          {"isQuest", false},     {"isFreeChest", true},
        {"type", "golden_chest"}, {"type", "epic_chest"}, {"wps", -1},
        {"wps", nullptr},         {"resourceA", "ten"},   {"eventName", nullptr},
    };
    for (const auto& [key, value] : builds) {
        ExpectRefused("RetrieveEventContainerContents", with(Build(), key, value));
    }
    // No such quest in the event.
    ExpectRefused("RetrieveEventContainerContents", Build(20, 9, "legendary_chest"));
    // Nothing has been built for it yet.
    ExpectRefused("ProcessEventBufferedRewards", Process());
    ResultOf("RetrieveEventContainerContents", Build());
    const std::pair<std::string, Json> processes[] = {
        {"typeId", 1},      {"questLevel", nullptr}, {"questId", -1},
        {"isQuest", false}, {"playerLevel", 1.5},
    };
    for (const auto& [key, value] : processes) {
        ExpectRefused("ProcessEventBufferedRewards", with(Process(), key, value));
    }
    EXPECT_EQ(Held("diamonds"), 0);
}

INSTANTIATE_TEST_SUITE_P(Databases, EventQuestFunctions, testing::Values("Embedded", "Postgres"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace server
