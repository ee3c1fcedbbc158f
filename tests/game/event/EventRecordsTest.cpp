/*
 * Checks that the event's records pass between JSON and their structs without loss: the player's
 * save, the authored definition and the server's summary of an ended run. Where a round trip
 * matters, a document is read with FromJson, written back with ToJson and compared key by key;
 * elsewhere the fields are checked directly. A key renamed on one side thus shows up as a missing
 * or default value. No scene is needed, and only the test of the authored definition reads a file.
 */
#include "engine/Json.h"
#include "engine/Paths.h"
#include "game/event/core/EventDataHolder.h"
#include "game/event/core/EventDefinition.h"
#include "game/event/core/EventPlayerSave.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game {
namespace {

using EventDataHandler::LiveEventData;

// The backend and the purchase flow write members that the event itself never changes; a save
// that the game reads and writes back must carry them unchanged, or the next write loses them.
TEST(EventPlayerSaveRecord, MembersTheGameNeverChangesSurviveAReadAndAWrite) {
    // The values differ from those of a fresh save, such as USDSpent 12 against 0. A member that
    // is not read would otherwise come back as its default and pass unnoticed. A new member that
    // only the backend writes belongs in this list.
    const engine::Json stored = {
        {"FirstLoadTime", "2026-12-01T08:30:00Z"},
        {"USDSpent", 12},
        {"DollarsSpent", 3},
        {"Shipments", 4},
        {"ResourceBBlueprints", 5},
        {"Train1Unlocked", true},
        {"Train2Unlocked", true},
        {"CompletedQuestsThisLevel", 2},
        {"B4LineLevel", 2},
        {"B4StorageModifier", 7},
        {"FreeChestRewards",
         {{"1", {{{"rewardType", "cash"}, {"rarity", "common"}, {"quantity", "40"}}}}}},
    };
    EventPlayerSave save;
    engine::FromJson(stored, save);
    const engine::Json written = engine::ToJson(save);
    for (const auto& [key, value] : stored.items()) {
        if (key == "FirstLoadTime") {
            // Compared as points in time, because the same moment may be written back in another
            // text form than "2026-12-01T08:30:00Z".
            EXPECT_EQ(engine::DateTime::Parse(written.at(key).get<std::string>()),
                      engine::DateTime::Parse(value.get<std::string>()));
        } else {
            EXPECT_EQ(written.at(key), value) << key;
        }
    }
}

TEST(EventPlayerSaveRecord, AFreshSaveWritesItsDefaultsAndNoChangeEvents) {
    // Some members start at 1 and others at 0, and the two empty tables differ as well:
    // FreeChestRewards is written as null, QuestStates as an empty object. Readers of a new
    // player's save meet exactly these values.
    const engine::Json written = engine::ToJson(EventPlayerSave{});
    const struct {
        const char* key;
        engine::Json value;
    } fresh[] = {
        {"PlayerLevel", 1},
        {"WorkerUnits", 1},
        {"BuildingAWPS", 1},
        {"Sessions", 1},
        {"CashUnits", 0},
        {"USDSpent", 0},
        {"Train5Unlocked", false},
        {"B4SpeedMultiplier", 0},
        {"FreeChestRewards", nullptr},
        {"QuestStates", engine::Json::object()},
    };
    for (const auto& [key, value] : fresh) {
        // Checked first because at() throws on a missing key, which would end the test without
        // naming it.
        ASSERT_TRUE(written.contains(key)) << key;
        EXPECT_EQ(written.at(key), value) << key;
    }
    for (const auto& [key, value] : written.items()) {
        // The save's change events are members too, but they must stay out of the document. The
        // check goes by the suffix, so a new event is covered if its name ends in "Changed".
        EXPECT_FALSE(key.ends_with("Changed")) << key;
    }
}

// Each key of the event's definition reaches the record that its readers take it from: the
// record itself, or the quests' and the chests' own tables.
TEST(LiveEventDataRecord, TheAuthoredDefinitionReadsWhole) {
    std::ifstream file(engine::ContentDirectory() / "title-data/EventOneData.json");
    const engine::Json authored = engine::Json::parse(file);
    // Written back to JSON so that the fields can be compared by name in a loop, without listing
    // them here. A key added to the authored file is then covered as well.
    const engine::Json kept = engine::ToJson(engine::FromJson<LiveEventData>(authored));
    for (const auto& [key, value] : authored.items()) {
        if (key == "Quests" || key == "Chests") {
            continue;
        }
        ASSERT_TRUE(kept.contains(key)) << key;
        if (value.is_object()) {
            for (const auto& [field, entry] : value.items()) {
                // The comparison runs over the authored fields, so the record may hold more than
                // the file does. A field that it lacks reads as null and fails under its own name.
                EXPECT_EQ(kept[key].value(field, engine::Json()), entry) << key << "/" << field;
            }
        } else if (key != "Businesses") {
            // Numbers, texts and lists have to match whole. A Businesses list is only checked for
            // being present.
            EXPECT_EQ(kept[key], value) << key;
        }
    }
}

TEST(LiveEventDataRecord, OddlySpeltKeysReadAndAMissingOneLeavesItsFieldEmpty) {
    // Deliberately partial: some sections are left out, and others hold just a few of their
    // fields, to show what reading does with the gaps.
    const engine::Json document = {
        {"ChestVariables", engine::Json::object()},
        {"GlobalVariables",
         {{"EpicChest_LegendaryChance", 15},
          {"LegendaryChest_LegendaryChance", 60},
          {"LegendaryWorkersDropFactor", 3600},
          {"UncommonDropFactor", 1.5}}},
        {"EventPoints", {{"PointsPerLevel", 10}, {"TrainThree", 250}, {"LegendaryBase", 9}}},
        {"ProductionUpgradeCost", {5, 10}},
        {"BuildingUpgradeTrainTrainBreaks", {1, 2}},
        {"InvestmentUpgradeWorkersEffects", {0, 4}},
    };
    const auto data = engine::FromJson<LiveEventData>(document);
    EXPECT_EQ(data.GlobalVariables.EpicChest_LegendaryChance, 15);
    EXPECT_EQ(data.GlobalVariables.LegendaryChest_LegendaryChance, 60);
    EXPECT_EQ(data.GlobalVariables.LegendaryWorkersDropFactor, 3600);
    EXPECT_FLOAT_EQ(data.GlobalVariables.UncommonDropFactor, 1.5f);
    EXPECT_EQ(data.EventPoints.PointsPerLevel, 10);
    EXPECT_EQ(data.EventPoints.TrainThree, 250);
    EXPECT_EQ(data.EventPoints.LegendaryBase, 9);
    // Lists keep their order and length.
    EXPECT_EQ(data.ProductionUpgradeCost, (std::vector<int>{5, 10}));
    EXPECT_EQ(data.BuildingUpgradeTrainTrainBreaks, (std::vector<int>{1, 2}));
    EXPECT_EQ(data.InvestmentUpgradeWorkersEffects, (std::vector<int>{0, 4}));
    // Absent: empty, and only its readers are affected.
    EXPECT_TRUE(data.Businesses.empty());
    EXPECT_TRUE(data.BuildingUpgradeFactoryLines.empty());
    // GlobalVariables itself is present here and lacks only this field, so the default of 0 holds
    // for a single missing field as well as for a whole missing section.
    EXPECT_EQ(data.GlobalVariables.CashPerLevel, 0);
    EXPECT_EQ(data.EventPoints.TrainOne, 0);
}

// What the server writes of an ended run is what the claims read, statistics and all.
TEST(EventSummaryRecord, TheServersSummaryReads) {
    // The figures agree with each other: from EventStart at 00:00 to EventPlayerStart at 09:00 are
    // nine hours, or 540 minutes.
    const engine::Json written = {
        {"InstanceId", 41},
        {"EventDataName", "EventOneData"},
        {"PlayerLevel", 6},
        {"Sessions", 3},
        {"TimePerSession", 420.5},
        {"Purchases", {"divozodidor"}},
        {"TotalPuffs", 8},
        {"EventStart", "2026-12-01T00:00:00.0000000Z"},
        {"EventPlayerStart", "2026-12-01T09:00:00.0000000Z"},
        {"EventStartDeltaMinutes", 540.0},
        {"TotalPoints", 1300.0},
        {"FinalPosition", 12},
        {"RankRewards", {{{"ItemName", "epic_chest"}, {"Quantity", 1}, {"Rarity", "epic"}}}},
        {"RankRewardsClaimed", false},
        // Kept by older servers; read past.
        {"EventInstanceID", 41},
        {"Claimed", false},
    };
    const auto summary = engine::FromJson<EventDataHandler::EventSummary>(written);
    EXPECT_EQ(summary.InstanceId, 41);
    EXPECT_EQ(summary.Sessions, 3);
    EXPECT_DOUBLE_EQ(summary.TimePerSession, 420.5);
    EXPECT_EQ(summary.Purchases, (std::vector<std::string>{"divozodidor"}));
    // The time stays the server's text, with all seven decimals, and is not parsed on reading.
    EXPECT_EQ(summary.EventPlayerStart, "2026-12-01T09:00:00.0000000Z");
    EXPECT_DOUBLE_EQ(summary.TotalPoints, 1300);
    EXPECT_EQ(summary.FinalPosition, 12);
    // The size is asserted first, since reading element 0 of an empty list would be undefined.
    ASSERT_EQ(summary.RankRewards.size(), 1u);
    EXPECT_EQ(summary.RankRewards[0].ItemName, "epic_chest");
    // The document has no such key, which reads as an empty list and not as an error.
    EXPECT_TRUE(summary.ProgressRewards.empty());
}

} // namespace
} // namespace game
