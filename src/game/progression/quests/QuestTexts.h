#pragma once

#include "game/core/ProgressionRecords.h"

namespace game {

/// What a quest is called, in the player's language.
struct QuestTexts {
    /// Without the goal, for the card.
    std::string shortDescription;
    std::string fullDescription;
    /// How to go about it.
    std::string longDescription;
};

/// How a business names what its quests count; the live event hands in its own.
struct QuestNames {
    /// A production line by its stored name.
    std::string (*line)(std::string_view name);
    /// A resource by the main game's term: "Buds", "Extracts" or "Munchies".
    std::string (*resource)(std::string_view term);
};
/// The main game's names.
extern const QuestNames mainQuestNames;

/// All empty for a kind of quest that has no texts.
QuestTexts DescribeQuest(const MagnorClasses::QuestData& quest,
                         const QuestNames& names = mainQuestNames);
/// Needs no language, so that content can be checked with it.
bool QuestHasTexts(const MagnorClasses::QuestData& quest);

/// Sprite names.
std::string QuestPicture(const MagnorClasses::QuestData& quest);
std::string QuestChestPicture(const MagnorClasses::QuestData& quest);

} // namespace game
