/*
 * Serves two scenes: "Loading" gets the backend controller ahead of the loading screen, while
 * "Game" gets the maintenance check and the Facebook handler at position 110.
 */
#include "engine/Scene.h"
#include "game/backend/FacebookHandler.h"
#include "game/backend/MaintenanceCheck.h"
#include "game/core/Loading.h"

namespace game {
namespace {

const engine::ScenePart loading("Loading", 0, [](engine::Node& root) {
    root.Add<PlayFabController>("PlayFabController");
    root.Add<Loading>("LoadingScreen");
});

const engine::ScenePart game("Game", 110, [](engine::Node& root) {
    root.Add<MaintenanceCheck>("MaintenanceCheck");
    root.Add<FacebookHandler>("FacebookHandler");
});

} // namespace
} // namespace game
