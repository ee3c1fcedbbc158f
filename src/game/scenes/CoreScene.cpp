/*
 * Adds seven nodes directly under the root of the "Game" scene at position 100, after the main
 * screen at 0. None takes an argument or is wired to another here, so their links lie in their own
 * classes.
 */
#include "engine/Scene.h"
#include "game/core/GameHandler.h"
#include "game/core/screens/ConnectionOverlay.h"
#include "game/core/screens/ConsentWindows.h"
#include "game/core/screens/FrameCounter.h"
#include "game/core/screens/RewardList.h"
#include "game/core/screens/TitleNews.h"
#include "game/core/screens/WelcomeBack.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 100, [](engine::Node& root) {
    root.Add<GameHandler>("GameHandler");
    root.Add<WelcomeBack>("WelcomeBack");
    root.Add<TitleNews>("TitleNews");
    root.Add<RewardList>("RewardList");
    root.Add<ConsentWindows>("Consent");
    root.Add<ConnectionOverlay>("ConnectionOverlay");
    root.Add<FrameCounter>("FrameCounter");
});

} // namespace
} // namespace game
