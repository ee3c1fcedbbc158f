/*
 * Adds the tutorial and the reminders at position 900, after the shop and social parts.
 */
#include "engine/Scene.h"
#include "game/shell/FTUEReborn.h"
#include "game/shell/ReminderManager.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 900, [](engine::Node& root) {
    root.Add<FTUEReborn>("Tutorial");
    root.Add<ReminderManager>("ReminderManager");
});

} // namespace
} // namespace game
