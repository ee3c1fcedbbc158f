#pragma once

#include "engine/OrderedMap.h"
#include "game/backend/Documents.h"
#include "game/core/ProgressionRecords.h"

#include <array>

/// The live event's quests and the bookkeeping rules of their states, apart from any screen.
namespace game::EventQuests {

/// An event quest has the main game's record: level, id, kind, target, goal and chest word.
using EventQuestData = MagnorClasses::QuestData;
/// Level to quest id to state text, as the event save keeps it.
using StateTable = engine::OrderedMap<int, engine::OrderedMap<int, std::string>>;
/// Level to quest id to the chest's pre-built lines as JSON text; "" while not built.
using RewardTable = engine::OrderedMap<int, engine::OrderedMap<int, std::string>>;

/// The part of "EventOneData" that the quests read.
struct QuestBook {
    std::vector<EventQuestData> Quests;

    ENGINE_RECORD(QuestBook, Quests);
};
extern const TitleTable<QuestBook> questBook;

/// Levels 1 to 20 have quests; 21 is the state of having finished them all.
inline constexpr int finishedLevel = 21;
inline constexpr int lastQuestId = 49;
inline constexpr int maxCards = 3;

/// Gives every quest of the book an entry, `initial` for a new one, keeping what the table holds.
/// Returns the number of entries made.
int SeedStates(StateTable& table, const std::vector<EventQuestData>& quests,
               const std::string& initial);
/// The quests still to be shown, in the order of their cards: the completed ones, then the
/// running ones, then those not started, each by level and id. A level ends at its first gap.
std::vector<EventQuestData> QuestsToLoad(const StateTable& table,
                                         const std::vector<EventQuestData>& quests);
/// Collected quests of `level` and above, quests of `level`, the share of the two, and again
/// the quests of `level`. A chest of the next level collected early counts on this level's bar.
std::array<float, 4> LevelProgress(const StateTable& table, int level);
/// The state text before its baseline: "Active" for "Active,1500".
std::string_view StateWord(std::string_view state);

} // namespace game::EventQuests
