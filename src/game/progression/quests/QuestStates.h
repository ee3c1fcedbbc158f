#pragma once

#include "game/core/ProgressionRecords.h"
#include "game/core/QuestTable.h"

#include <functional>
#include <optional>

/// The tables that hold one text for each quest, and the rules that read them.
namespace game {

using QuestDefinitions = engine::OrderedMap<int, engine::OrderedMap<int, MagnorClasses::QuestData>>;
using LevelQuestStates = engine::OrderedMap<int, std::string>;

inline constexpr int lastQuestLevel = 98;
inline constexpr int lastQuestId = 24;
/// The target of a level that "QuestsPerLevel" leaves out.
inline constexpr int defaultQuestTarget = 20;

namespace QuestState {
inline constexpr std::string_view pre = "Pre";
/// May be followed by a comma and the counter's value at the quest's start.
inline constexpr std::string_view active = "Active";
inline constexpr std::string_view completed = "Completed";
inline constexpr std::string_view collected = "Collected";
} // namespace QuestState

/// Gives the table exactly the defined quests of each level up to the first gap, keeping the texts
/// it has. Returns how many entries were made with `initial`.
int FitQuestTable(QuestTable& table, const QuestDefinitions& quests, std::string_view initial);
/// Removes every level below `targetLevel - buffer`.
void PruneDictionary(QuestTable& table, int targetLevel, int buffer);

/// Of the quests without a card: the last completed one, else the last running one, else the first
/// new one.
std::optional<int> NextQuestId(const LevelQuestStates& states,
                               const std::function<bool(int id)>& hasCard);
int MaxQuestCards(int playerLevel);

double QuestBaseline(std::string_view state);
/// An amount text as a number; 0 when it is not one.
double ParseQuestGoal(std::string_view goal);

} // namespace game
