#include "game/progression/quests/QuestStates.h"

#include "engine/Numbers.h"
#include "game/core/MoneyFormat.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace game {

namespace {

/// Whether the row holds the quests 1 to `count` and no other, in that order, as a row fitted
/// before does.
bool IsFitted(const LevelQuestStates& row, int count) {
    if (std::ssize(row) != count) {
        return false;
    }
    int id = 0;
    return std::ranges::all_of(row, [&id](const auto& entry) { return entry.first == ++id; });
}

/// The entry of `key` in a map that is usually kept in the order of its keys from 1, as the
/// quests' tables are: looked at where that order would put it before the whole map is searched.
template <class Map> auto FindCounted(Map& map, int key) {
    const auto place = static_cast<std::size_t>(key - 1);
    if (key >= 1 && place < map.size() && map.begin()[place].first == key) {
        return map.begin() + static_cast<std::ptrdiff_t>(place);
    }
    return map.find(key);
}

} // namespace

int FitQuestTable(QuestTable& table, const QuestDefinitions& quests, std::string_view initial) {
    int added = 0;
    for (int level = 1; level <= lastQuestLevel; ++level) {
        // The level's row and its quests are found once, not again for each quest.
        const auto defined = FindCounted(quests, level);
        if (defined == quests.end()) {
            break;
        }
        const auto& ids = defined->second;
        const auto held = FindCounted(table, level);
        LevelQuestStates& row =
            held == table.end() ? table.AppendNew(level, LevelQuestStates{}) : held->second;
        int count = 0;
        while (count < lastQuestId && FindCounted(ids, count + 1) != ids.end()) {
            ++count;
        }
        // A reload fits the tables that the last start fitted: their rows stay as they are.
        if (IsFitted(row, count)) {
            continue;
        }
        LevelQuestStates kept = std::exchange(row, {});
        row.reserve(static_cast<std::size_t>(count));
        for (int id = 1; id <= count; ++id) {
            const auto found = FindCounted(kept, id);
            if (found == kept.end()) {
                ++added;
                row.AppendNew(id, std::string(initial));
            } else {
                row.AppendNew(id, std::move(found->second));
            }
        }
    }
    return added;
}

void PruneDictionary(QuestTable& table, int targetLevel, int buffer) {
    QuestTable kept;
    for (auto& [level, entries] : table) {
        if (level >= targetLevel - buffer) {
            kept[level] = std::move(entries);
        }
    }
    table = std::move(kept);
}

std::optional<int> NextQuestId(const LevelQuestStates& states,
                               const std::function<bool(int id)>& hasCard) {
    std::optional<int> completed;
    std::optional<int> running;
    std::optional<int> fresh;
    for (const auto& [id, state] : states) {
        if (hasCard(id)) {
            continue;
        }
        if (state == QuestState::completed) {
            completed = id;
        } else if (std::string_view(state).substr(0, state.find(',')) == QuestState::active) {
            running = id;
        } else if (state == QuestState::pre && !fresh) {
            fresh = id;
        }
    }
    return completed ? completed : running ? running : fresh;
}

int MaxQuestCards(int playerLevel) {
    return playerLevel == 1 || playerLevel == 2 ? playerLevel : 3;
}

double QuestBaseline(std::string_view state) {
    const size_t comma = state.find(',');
    return comma == state.npos ? 0 : engine::ParseDouble(state.substr(comma + 1)).value_or(0);
}

double ParseQuestGoal(std::string_view goal) {
    try {
        return MoneyFormat::ParseNumber(goal);
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

} // namespace game
