/*
 * Draws event chests by the thousand with the server's own code and holds the results against what
 * the game promises and what the content table says. What a chest must hold every time, its cash
 * and its production and building cards, is checked opening by opening, while chances are tallied
 * per chest type and judged at the end by FitsChance. The draw and the promise work from the same
 * loaded content. The last test turns the other way: it damages a copy of that content and expects
 * the content check to name each mistake.
 */
#include "engine/Paths.h"
#include "engine/Random.h"
#include "game/event/features/chests/EventChestTable.h"
#include "server/Content.h"
#include "server/rewards/EventChestDraw.h"
#include "tools/content/ContentCheck.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace game {
namespace {

constexpr int openings = 10'000;

/// Whether `seen` of `openings` draws fit a chance in percent: within five standard deviations,
/// so that a sound draw fails about once in two million runs.
bool FitsChance(int seen, double percent) {
    const double p = percent / 100;
    // At 5 percent the expected count is 500 and the root about 21.8, so the spread is about 109.5
    // and counts from 391 to 609 pass. At 0 or 100 percent the root is 0, and the added half lets
    // just the exact count through, 0 or 10,000.
    const double spread = 5 * std::sqrt(openings * p * (1 - p)) + 0.5;
    return std::abs(seen - openings * p) <= spread;
}

struct Tally {
    int globalChests = 0;
    int upgradeChests = 0;
    /// Chests that held the extra, by its reward type.
    std::map<std::string, int> extras;
    /// Chests that held each card.
    std::map<std::string, int> cards;
};

class EventChestOdds : public testing::Test {
protected:
    const server::Content content = server::Content::Load(engine::ContentDirectory());
    // Members are built in the order of their declaration, so content has to stay above the two
    // that read from it. Both parse the same title text, each into its own type.
    const EventChestTable table =
        engine::FromJson<EventChestTable>(content.TitleData("EventOneData"));
    const EventDataHandler::LiveEventData data =
        engine::FromJson<EventDataHandler::LiveEventData>(content.TitleData("EventOneData"));

    std::vector<std::string> Open(EventCardKind kind, int level) const {
        std::vector<std::string> ids;
        for (const auto& [id, from] : data.ItemAvailability) {
            if (EventCardKindOf(id) == kind && from <= level) {
                ids.push_back(id);
            }
        }
        return ids;
    }
};

// The shop's promise holds in every chest, and the chances of its cards and extras are those of
// the table that it reads.
TEST_F(EventChestOdds, TenThousandOpeningsOfEachChestDrawWhatTheShopShows) {
    engine::Random random(20261229);
    const server::EventProgress progress{.level = 12, .buildingBUnlocked = true};
    for (const auto& [chestId, recipe] : table.Chests) {
        SCOPED_TRACE(chestId);
        const ChestPromise promise = PromiseOfEventChest(table, data, chestId, progress.level);
        Tally tally;
        for (int opening = 0; opening < openings; ++opening) {
            const server::RewardLines lines =
                server::DrawEventChest(content, random, chestId, progress);
            // Guards the calls of front() below, which are undefined on an empty list.
            ASSERT_FALSE(lines.empty());
            ASSERT_EQ(lines.front().rewardType, "cash");
            ASSERT_EQ(lines.front().quantity, promise.cash);
            std::map<EventCardKind, int> cards;
            for (const server::RewardLine& line : lines) {
                const EventCardKind kind = EventCardKindOf(line.rewardType);
                if (kind != EventCardKind::None) {
                    cards[kind] += line.quantity;
                    // Counts lines, not quantities: a stack of three of one card adds one here but
                    // three to its kind above. The chance worked out below is per stack, so this
                    // is the count that has to match it.
                    ++tally.cards[line.rewardType];
                } else if (line.rewardType != "cash") {
                    // The recipe's percent is looked up under one name for any building's
                    // resource, so "resourceA" and "resourceB" are tallied together as "resource".
                    ++tally.extras[line.rewardType.starts_with("resource") ? "resource"
                                                                           : line.rewardType];
                }
            }
            ASSERT_EQ(cards[EventCardKind::Production], promise.productionCards);
            ASSERT_EQ(cards[EventCardKind::Building], promise.buildingCards.value_or(0));
            // Adds quantities, which equals the number of chests as long as a chest holds at most
            // one global card; the same goes for upgrades.
            tally.globalChests += cards[EventCardKind::Global];
            tally.upgradeChests += cards[EventCardKind::Upgrade];
        }

        EXPECT_PRED2(FitsChance, tally.globalChests, promise.globalPercent);
        EXPECT_PRED2(FitsChance, tally.upgradeChests, recipe.upgradePercent);
        for (const EventChestExtra& extra : recipe.extras) {
            EXPECT_PRED2(FitsChance, tally.extras[extra.rewardType], extra.percent)
                << extra.rewardType;
        }
        // Every card that the level has opened is as likely as the others of its kind.
        for (const auto& [kind, stacks] :
             {std::pair{EventCardKind::Production, recipe.productionStacks},
              std::pair{EventCardKind::Building, recipe.buildingStacks}}) {
            const std::vector<std::string> ids = Open(kind, progress.level);
            for (const std::string& id : ids) {
                // With 2 stacks over 8 open cards, each card should turn up in 25% of the chests.
                // Starting from 100.0 keeps the division in doubles, and an empty list skips the
                // loop, so nothing is divided by zero.
                EXPECT_PRED2(FitsChance, tally.cards[id], 100.0 * stacks / ids.size()) << id;
            }
        }
        // The loop above looks up open cards alone, so a card drawn too early would slip past it.
        // A drawn card that the availability list lacks makes at() throw, which fails the test
        // too.
        for (const auto& [id, count] : tally.cards) {
            EXPECT_LE(data.ItemAvailability.at(id), progress.level) << id << " is not open";
        }
    }
}

TEST_F(EventChestOdds, ALevelThatHasOpenedNoneOfAKindIsPromisedNone) {
    const ChestPromise early = PromiseOfEventChest(table, data, "legendary_chest", 1);
    EXPECT_FALSE(early.buildingCards.has_value());
    EXPECT_EQ(early.globalPercent, 0);
    engine::Random random(7);
    // No chances are judged here: the absences below must hold in each opening, so far fewer draws
    // will do.
    for (int opening = 0; opening < 200; ++opening) {
        for (const server::RewardLine& line :
             server::DrawEventChest(content, random, "legendary_chest", {.level = 1})) {
            EXPECT_THAT(line.rewardType, testing::Not(testing::StartsWith("B")));
            EXPECT_NE(EventCardKindOf(line.rewardType), EventCardKind::Upgrade);
            EXPECT_NE(line.rewardType, "resourceB") << "building B is shut";
        }
    }
    // An unknown chest is a common one.
    EXPECT_EQ(PromiseOfEventChest(table, data, "mystery_chest", 3).cash,
              PromiseOfEventChest(table, data, "common_chest", 3).cash);
}

TEST(EventChestRules, MistakesAreNamed) {
    auto content = server::Content::Load(engine::ContentDirectory());
    // Keys 0 and 1 are each wrong in their own way, while 2 is a sound entry that the last check
    // expects to go unreported.
    content.SetTitleData("FreeChestsEvents", R"({"0": "Epic", "1": "Rare", "2": "Common"})");
    engine::Json data = content.TitleData("EventOneData");
    engine::Json& chests = data["Chests"];
    chests.erase("blueprints_chest");
    chests["diamond_chest"] = chests["epic_chest"];
    chests["common_chest"]["extras"].push_back(
        {{"rewardType", "workers"}, {"rarity", "common"}, {"percent", 10}});
    chests["uncommon_chest"]["extras"].push_back(
        {{"rewardType", "superManager"}, {"rarity", "epic"}, {"percent", 5}});
    // The number of building cards stays as it was, so the recipe now asks for 3 cards in no
    // stacks at all.
    chests["epic_chest"]["buildingStacks"] = 0;
    chests["legendary_chest"]["extras"][0]["percent"] = 120;
    // The edits above were made to the test's own copy; the content check sees them once they are
    // written back as text.
    content.SetTitleData("EventOneData", data.dump());

    const auto problems = content::FindProblems(content);

    for (const char* expected :
         {"free chest 0 is never reached", "free chest 1 is \"Rare\"", "has no blueprints_chest",
          "sells no diamond_chest", "common workers", "superManager, which no one grants",
          "splits 3 cards into 0 stacks", "in 120%"}) {
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(expected)));
    }
    EXPECT_THAT(problems, testing::Not(testing::Contains(testing::HasSubstr("free chest 2"))));
}

} // namespace
} // namespace game
