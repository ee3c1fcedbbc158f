#include "engine/Scene.h"
#include "game/event/upgrades/globals/EventGlobalUpgrades.h"

namespace game {
namespace {

/// The global upgrades of the candy business, with their screen, confirmation and bar button.
const engine::ScenePart globals("CandyEvent", 120, [](engine::Node& root) {
    root.Add<EventGlobalUpgrades>("EventGlobalUpgrades");
});

} // namespace
} // namespace game
