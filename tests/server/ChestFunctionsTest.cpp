/*
 * Opens chests through the server functions and checks that what the player is credited with
 * matches the lines the server answered or published. Chests come in two ways: opened at once by
 * OpenContainer, or built by RetrieveBufferedRewards and later granted by ProcessBufferedRewards.
 * Requests are sent twice in both, since a repeat must not grant again. The request helpers fill
 * in harmless defaults, over which a test lays the few values it is about.
 */
#include "ServiceFixture.h"

#include "engine/Paths.h"
#include "server/Content.h"

#include <fmt/format.h>

namespace server {
namespace {

using engine::Json;
using Amounts = std::map<std::string, int>;

// Values in `changes` replace those of the same name and add the rest; the request is a copy, so
// the defaults stay as they are.
Json With(Json request, const Json& changes) {
    request.update(changes);
    return request;
}

Json Opening(const std::string& type, const Json& changes = Json::object()) {
    return With({{"containerId", ""}, {"playerLevel", 8}, {"type", type}, {"wps", 2.5}}, changes);
}

// With all its flags false this asks for no reward and is refused; a caller turns on the flag of
// the one kind it wants.
Json Build(const Json& changes) {
    return With({{"playerLevel", 1},
                 {"isQuest", false},
                 {"questId", 0},
                 {"type", "common_chest"},
                 {"isFreeChest", false},
                 {"freeChestId", 0},
                 {"isNetworth", false},
                 {"networthId", 0},
                 {"isLevelComplete", false},
                 {"factoryUnlocked", false},
                 {"bakeryUnlocked", false},
                 {"wps", 1}},
                changes);
}

// The type ids used here are 1 for a free chest, 2 for a quest, 3 for a level and 4 for net worth;
// 5 is refused.
Json Settling(int level, int typeId, int rewardId) {
    return {{"playerLevel", level}, {"typeId", typeId}, {"rewardId", rewardId}};
}

// Quantities arrive as text. Lines of the same type add up, also over several calls with the same
// amounts.
void AddTo(Amounts& amounts, const Json& lines) {
    for (const Json& line : lines) {
        amounts[line["rewardType"]] += std::stoi(line["quantity"].get<std::string>());
    }
}

class ChestFunctions : public ServiceFixture {
protected:
    // The value at the path is itself JSON kept as text, so it is parsed once more. The path is a
    // JSON pointer: "/6/2" is key 6, then key 2 within it. A missing path throws.
    Json Published(const std::string& document, const std::string& path) {
        return Json::parse(
            Stored(Scope::Player, document).at(Json::json_pointer(path)).get<std::string>());
    }

    /// The player holds exactly the lines, apart from those that the client credits.
    void ExpectHolds(const Json& lines) {
        Amounts amounts;
        // Summed by type before comparing, as a holding is one total: two lines of cash must match
        // one amount. For the same reason callers pass the lines of all grants so far.
        AddTo(amounts, lines);
        for (const char* inSave : {"workers", "buds", "extracts", "munchies", "superManager"}) {
            amounts.erase(inSave);
        }
        for (const auto& [type, amount] : amounts) {
            EXPECT_EQ(Held(type), amount) << type;
        }
    }
};

TEST_F(ChestFunctions, AnOwnedChestIsUsedUpAndARepeatGrantsNothingMore) {
    const std::string instance = WithPlayer(
        [](Player& player) { return player.GrantItem("diamond_chest").front().instanceId; });
    // A chest cannot be opened as another type, and the refusal leaves it in place for the opening
    // below.
    ExpectRefused("OpenContainer", Opening("epic_chest", {{"containerId", instance}}));

    const Json request = Opening("diamond_chest", {{"containerId", instance}});
    const Json first = ResultOf("OpenContainer", request);
    // The chest is gone by now, yet the same request gets the first answer again.
    EXPECT_EQ(ResultOf("OpenContainer", request), first);
    EXPECT_EQ(Held("diamond_chest"), 0);
    ExpectHolds(first["Container"]);
}

TEST_F(ChestFunctions, ChestsWithoutAnInstanceAreToldApartByTheirOpening) {
    Json all = Json::array();
    for (const char* opening : {"a", "b"}) {
        const Json request = Opening("no such chest", {{"openingId", opening}});
        const Json lines = ResultOf("OpenContainer", request)["Container"];
        EXPECT_EQ(ResultOf("OpenContainer", request)["Container"], lines);
        // Added once per opening though the request was sent twice, so the final totals show that
        // the repeat granted nothing and that the second opening id did.
        all.insert(all.end(), lines.begin(), lines.end());
    }
    ExpectHolds(all);
}

TEST_F(ChestFunctions, APrebuiltChestIsGrantedOnceAsLastPublished) {
    struct Case {
        Json build;
        const char* document;
        const char* path;
        Json settling;
    };
    // The level chest is built at level 6 but settled by a player at level 7, with the finished
    // level 6 as its reward id.
    const Case cases[]{
        {{{"isFreeChest", true}, {"freeChestId", 12}},
         "FreeChestRewards",
         "/12",
         Settling(6, 1, 12)},
        {{{"isQuest", true}, {"questId", 2}}, "QuestRewards", "/6/2", Settling(6, 2, 2)},
        {{{"isLevelComplete", true}}, "LevelRewards", "/6", Settling(7, 3, 6)},
        {{{"isNetworth", true}, {"networthId", 0}}, "NetworthRewards", "/0", Settling(6, 4, 0)},
    };
    Json granted = Json::array();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.document);
        const Json build = With(Build(each.build), {{"playerLevel", 6}, {"type", "epic_chest"}});
        const int cash = Held("cash");
        ResultOf("RetrieveBufferedRewards", build);
        EXPECT_EQ(ResultOf("RetrieveBufferedRewards", build)["Status"], 1);
        // Building a chest, even twice, only publishes its contents; the cash stays as it was
        // until the chest is settled.
        EXPECT_EQ(Held("cash"), cash);
        const Json lines = Published(each.document, each.path);
        granted.insert(granted.end(), lines.begin(), lines.end());

        // Empties the published document before settling, so the grant cannot be read from there
        // and must still equal the lines last published. Settling twice then grants them once.
        Store(Scope::Player, each.document, Json::object());
        EXPECT_EQ(ResultOf("ProcessBufferedRewards", each.settling)["Status"], "Success");
        EXPECT_EQ(ResultOf("ProcessBufferedRewards", each.settling)["Status"], "Success");
        ExpectHolds(granted);

        ResultOf("RetrieveBufferedRewards", build);
        const bool comesRoundAgain = each.build.contains("isFreeChest");
        // A free chest built after it was settled has new contents; the other kinds publish the
        // same lines as before.
        EXPECT_EQ(Published(each.document, each.path) != lines, comesRoundAgain);
    }
}

TEST_F(ChestFunctions, TheQuestsBeforeAnAutomateQuestPayForItsManager) {
    const auto content = Content::Shared(engine::ContentDirectory());
    const Json& tables = content->TitleData("GlobalVariables");
    // Level, number of quests to sum up, and the card needed: quests 1 to 3 of level 1, quests 1
    // and 2 of level 2.
    const std::tuple<int, int, const char*> tutorial[]{{1, 3, "R1P1Speed"}, {2, 2, "R1P2Speed"}};
    // Repeated, so that one generous build is not taken for a guarantee.
    for (int attempt = 0; attempt < 25; ++attempt) {
        for (const auto& [level, quests, card] : tutorial) {
            Amounts amounts;
            for (int id = 1; id <= quests; ++id) {
                ResultOf("RetrieveBufferedRewards",
                         Build({{"playerLevel", level}, {"isQuest", true}, {"questId", id}}));
                AddTo(amounts, Published("QuestRewards", fmt::format("/{}/{}", level, id)));
            }
            // Together the quests must give the cards up to the first break and the cash of the
            // first upgrade.
            ASSERT_GE(amounts[card], tables["ProductionUpgradeBreaks"][0].get<int>()) << card;
            ASSERT_GE(amounts["cash"], tables["ProductionUpgradeCost"][0].get<int>());
        }
    }
}

TEST_F(ChestFunctions, BadRequestsAreRefused) {
    // Among these are a chest the player does not own, no kind of reward or two at once, a number
    // sent as text, and a quest settled without having been built.
    const std::pair<const char*, Json> cases[]{
        {"OpenContainer", nullptr},
        {"OpenContainer", Opening("epic_chest", {{"containerId", "not mine"}})},
        {"OpenContainer", Opening("epic_chest", {{"playerLevel", 0}})},
        {"OpenContainer", Opening("epic_chest", {{"wps", -1}})},
        {"RetrieveBufferedRewards", Build(Json::object())},
        {"RetrieveBufferedRewards", Build({{"isQuest", true}, {"isNetworth", true}})},
        {"RetrieveBufferedRewards", Build({{"isQuest", true}, {"questId", "1"}})},
        {"ProcessBufferedRewards", Settling(1, 5, 1)},
        {"ProcessBufferedRewards", Settling(1, 2, 1)},
        {"RetryItemProcessing",
         {{"container", {{{"rewardType", "diamonds"}, {"rarity", "epic"}, {"quantity", "99"}}}}}},
        {"ProcessWorkerTrades", {{"productionChain", "shipments"}, {"trades", -1}}},
    };
    for (const auto& [function, request] : cases) {
        SCOPED_TRACE(request.dump());
        ExpectRefused(function, request);
    }
}

} // namespace
} // namespace server
