/*
 * Adds the quests, the level-up panel and the achievements at position 500 of the "Game" scene,
 * after production and before net worth.
 */
#include "engine/Scene.h"
#include "game/progression/achievements/AchievementsHandler.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/progression/quests/QuestHandler.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 500, [](engine::Node& root) {
    root.Add<QuestHandler>("QuestHandler");
    root.Add<LevelComplete>("LevelComplete");
    root.Add<AchievementsHandler>("Achievements");
});

} // namespace
} // namespace game
