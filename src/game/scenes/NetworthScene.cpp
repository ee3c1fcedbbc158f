/*
 * Adds investments and net worth at position 520; the social part at 850 later hangs its ranking
 * button on Networth.
 */
#include "engine/Scene.h"
#include "game/progression/investments/InvestmentsHandler.h"
#include "game/progression/networth/Networth.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 520, [](engine::Node& root) {
    root.Add<InvestmentsHandler>("Investments");
    root.Add<Networth>("Networth");
});

} // namespace
} // namespace game
