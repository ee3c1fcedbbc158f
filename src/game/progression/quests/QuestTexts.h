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

/// All empty for a kind of quest that has no texts.
QuestTexts DescribeQuest(const MagnorClasses::QuestData& quest);
/// Needs no language, so that content can be checked with it.
bool QuestHasTexts(const MagnorClasses::QuestData& quest);

/// Sprite names.
std::string QuestPicture(const MagnorClasses::QuestData& quest);
std::string QuestChestPicture(const MagnorClasses::QuestData& quest);

} // namespace game
