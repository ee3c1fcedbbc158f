#pragma once

#include "game/core/PlayerSave.h"
#include "game/core/ProgressionRecords.h"

namespace game {

/// A counter of the save that quests measure from their own start.
struct QuestCounter {
    std::string_view type;
    std::string_view target;
    /// Whether a quest of another type with this target also starts the counter afresh.
    bool restartsForAnyType;
    double (*read)(const MagnorClasses::PlayerSave&);
    void (*zero)(MagnorClasses::PlayerSave&);
    engine::Event MagnorClasses::PlayerSave::*changed;
};

/// Both give null when there is none.
const QuestCounter* CounterMeasuredBy(const MagnorClasses::QuestData& quest);
const QuestCounter* CounterRestartedBy(const MagnorClasses::QuestData& quest);

} // namespace game
