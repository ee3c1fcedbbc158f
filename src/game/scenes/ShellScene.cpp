/*
 * Builds the bars, currency displays, toasts and audio of the "Game" scene. It runs at 200, once
 * the main screen at 0 offers its canvases, and before the settings and export event parts, which
 * look up the top and bottom bars.
 */
#include "engine/Scene.h"
#include "game/shell/AudioController.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/BottomBarController.h"
#include "game/shell/CashDisplay.h"
#include "game/shell/DiamondDisplay.h"
#include "game/shell/Emitters.h"
#include "game/shell/MainScreen.h"
#include "game/shell/MidBar.h"
#include "game/shell/TaskComplete.h"
#include "game/shell/TopBar.h"
#include "game/shell/UIHandler.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 200, [](engine::Node& root) {
    MainScreen& screen = *engine::Find<MainScreen>();
    auto& topBar = screen.mainTopBarCanvas.Add<TopBar>("TopBar");
    screen.mainBottomBarCanvas.Add<BottomBarController>("BottomBar");
    screen.mainMidBarCanvas.Add<MidBar>("MidBar");
    root.Add<UIHandler>("UIHandler");
    // Both displays receive the top bar by reference, so the bar is created before them.
    root.Add<CashDisplay>("CashDisplay", topBar);
    root.Add<DiamondDisplay>("DiamondDisplay", topBar);
    root.Add<ScreenBursts>("ScreenBursts");
    root.Add<TaskComplete>("TaskComplete");
    root.Add<AudioPlayer>("AudioPlayer");
    root.Add<AudioController>("AudioController");
});

} // namespace
} // namespace game
