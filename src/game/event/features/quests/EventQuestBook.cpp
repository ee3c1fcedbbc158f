/*
 * Keeps the rules for quest states as plain functions over a level-to-id table, with no screen or
 * save access of their own. Seeding fills the gaps in a table, after which the same table yields
 * the queue of cards and the numbers of the level bar. Quest ids are expected to run from 1
 * without gaps.
 */
#include "game/event/features/quests/EventQuestBook.h"

#include "game/progression/quests/QuestStates.h"

#include <algorithm>

namespace game::EventQuests {

// The event's definition carries its quests beside the tables that the economy reads.
const TitleTable<QuestBook> questBook("EventOneData");

int SeedStates(StateTable& table, const std::vector<EventQuestData>& quests,
               const std::string& initial) {
    int added = 0;
    for (const EventQuestData& quest : quests) {
        auto& level = table[quest.Level];
        // An existing entry stays even if its text is empty, and a quest listed twice counts once.
        // With 1/1 present and 1/1, 1/2 in the book, one entry is added.
        if (!level.contains(quest.Id)) {
            level[quest.Id] = initial;
            ++added;
        }
    }
    return added;
}

std::string_view StateWord(std::string_view state) {
    // Without a comma `find` gives `npos` and the whole text is returned. The view points into the
    // caller's text and must not outlive it.
    return state.substr(0, state.find(','));
}

std::vector<EventQuestData> QuestsToLoad(const StateTable& table,
                                         const std::vector<EventQuestData>& quests) {
    std::vector<EventQuestData> queue;
    const auto pass = [&](auto taken) {
        for (int level = 1; level <= finishedLevel; ++level) {
            const auto states = table.find(level);
            if (states == table.end()) {
                continue;
            }
            // With ids 1, 2 and 4, the loop stops at 3 and quest 4 is not queued.
            for (int id = 1; id <= lastQuestId && states->second.contains(id); ++id) {
                if (!taken(states->second.at(id))) {
                    continue;
                }
                // A state whose quest is no longer in the book copies nothing.
                std::ranges::copy_if(quests, std::back_inserter(queue),
                                     [&](const EventQuestData& quest) {
                                         return quest.Level == level && quest.Id == id;
                                     });
            }
        }
    };
    pass([](const std::string& state) { return state == QuestState::completed; });
    // Running quests carry a baseline after the comma, so just the first word is compared;
    // collected ones match no pass.
    pass([](const std::string& state) { return StateWord(state) == QuestState::active; });
    pass([](const std::string& state) { return state == QuestState::pre; });
    return queue;
}

std::array<float, 4> LevelProgress(const StateTable& table, int level) {
    int ofLevel = 0;
    int below = 0;
    int collected = 0;
    for (const auto& [questLevel, states] : table) {
        for (const auto& [id, state] : states) {
            ofLevel += questLevel == level ? 1 : 0;
            below += questLevel < level ? 1 : 0;
            collected += state == QuestState::collected ? 1 : 0;
        }
    }
    // Collected quests of all levels, less every quest below `level`, which assumes those are all
    // collected. With 5 of 5 on level 1, 2 of 6 on level 2 and 1 on level 3, level 2 gets 8 - 5 =
    // 3 of 6. The clamp keeps a gap below from giving a negative count.
    const float done = static_cast<float>(std::max(collected - below, 0));
    const float total = static_cast<float>(ofLevel);
    return {done, total, done >= 1 ? done / total : 0, total};
}

} // namespace game::EventQuests
