#include "engine/Scene.h"
#include "game/event/features/standings/EventOverview.h"

namespace game {
namespace {

/// The event's overview: its countdown, leaderboard and progress track.
const engine::ScenePart standings("CandyEvent", 130, [](engine::Node& root) {
    root.Add<EventOverview>("EventOverview");
});

} // namespace
} // namespace game
