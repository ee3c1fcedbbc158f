#include "engine/Scene.h"
#include "game/event/features/claims/EventRewardsHandler.h"

namespace game {
namespace {

/// The claims of ended live events, made once the export event stands.
const engine::ScenePart claims("Game", 910, [](engine::Node& root) {
    root.Add<EventRewardsHandler>("EventRewardsHandler");
});

} // namespace
} // namespace game
