#include "engine/Scene.h"
#include "game/exportevent/ExportEvent.h"
#include "game/shell/BottomBarController.h"

namespace game {
namespace {

// After the depot, whose reports it follows, and before the bars' buttons are wired.
const engine::ScenePart part("Game", 700, [](engine::Node& root) {
    root.Add<ExportEvent>("ExportEvent", *engine::Find<BottomBarController>());
});

} // namespace
} // namespace game
