#include "game/event/features/quests/EventQuestBook.h"

#include <gtest/gtest.h>

namespace game::EventQuests {
namespace {

std::vector<EventQuestData> Book(std::initializer_list<std::pair<int, int>> ids) {
    std::vector<EventQuestData> quests;
    for (const auto& [level, id] : ids) {
        quests.push_back({.Level = level, .Id = id});
    }
    return quests;
}

std::vector<std::pair<int, int>> Order(const std::vector<EventQuestData>& queue) {
    std::vector<std::pair<int, int>> ids;
    for (const EventQuestData& quest : queue) {
        ids.emplace_back(quest.Level, quest.Id);
    }
    return ids;
}

TEST(EventQuestBook, TheQueueShowsCompletedThenRunningThenNewQuestsAndStopsAtAGap) {
    const auto quests = Book({{1, 1}, {1, 2}, {1, 3}, {1, 5}, {2, 1}, {2, 2}});
    StateTable table{{1, {{2, "Completed"}, {1, "Active,1500"}, {3, "Collected"}}}};
    EXPECT_EQ(SeedStates(table, quests, "Pre"), 3);
    EXPECT_EQ(SeedStates(table, quests, "Pre"), 0);
    EXPECT_EQ(table[1][1], "Active,1500");
    // Quest 1-5 follows a gap: it has a state but is never dealt.
    EXPECT_EQ(Order(QuestsToLoad(table, quests)),
              (std::vector<std::pair<int, int>>{{1, 2}, {1, 1}, {2, 1}, {2, 2}}));
}

TEST(EventQuestBook, ANextLevelsChestCollectedEarlyCountsOnTheCurrentBar) {
    StateTable table{
        {1, {{1, "Collected"}, {2, "Collected"}, {3, "Collected"}, {4, "Active"}, {5, "Pre"}}},
        {2, {{1, "Collected"}, {2, "Pre"}}}};
    EXPECT_EQ(LevelProgress(table, 1), (std::array<float, 4>{4, 5, 0.8F, 5}));
    // On level 2, with level 1 not wholly collected, the bar counts what is over.
    EXPECT_EQ(LevelProgress(table, 2), (std::array<float, 4>{0, 2, 0, 2}));
    // A level without quests never completes.
    EXPECT_EQ(LevelProgress(table, 21), (std::array<float, 4>{0, 0, 0, 0}));
}

} // namespace
} // namespace game::EventQuests
