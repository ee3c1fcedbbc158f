#include "engine/Scene.h"
#include "engine/World.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventTopBar.h"
#include "game/event/features/chests/EventChestService.h"
#include "game/event/features/quests/EventLevelComplete.h"
#include "game/event/features/quests/EventQuestHandler.h"
#include "game/event/features/quests/EventQuestRewards.h"
#include "game/shell/TaskComplete.h"

namespace game {
namespace {

/// The event's quests, their level-up panel, the task toasts and the server's chest bookkeeping.
const engine::ScenePart quests("CandyEvent", 140, [](engine::Node& root) {
    auto& levelComplete = root.Add<EventLevelComplete>("eLevelCompleteCanvas");
    // A toast waits while a window covers the event's main view or a chest is being revealed.
    auto& taskComplete = root.Add<TaskComplete>(
        "eTaskCompleteCanvas", TaskComplete::Held([&levelComplete] {
            return !EventViewIsMain() || levelComplete.IsEnabled() || EventChestPending();
        }));
    auto& builder = root.Add<EventBuildBufferedRewards>("eBuildBufferedRewards");
    auto& processor = root.Add<EventProcessBufferedRewards>("eProcessBufferedRewards");
    root.Add<EventQuestHandler>("eQuestHandler", levelComplete, taskComplete, builder, processor);
    levelComplete.OnLevelUp.Subscribe(&levelComplete, [] {
        if (const auto& topBar = engine::Find<EventTopBar>()) {
            topBar->ShowLevel();
        }
    });
});

} // namespace
} // namespace game
