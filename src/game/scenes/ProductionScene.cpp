/*
 * Builds the production lines and their windows at position 300 of the "Game" scene. The main
 * screen at 0 has to exist, as two nodes are placed on its canvases, and the research totals at
 * 250 come earlier too. Later parts find BusinessCanvasController, ProductionBoost, WorkerDisplay
 * and NotEnoughCashPopup by type, so they must run after this one.
 */
#include "engine/Scene.h"
#include "game/production/BusinessCanvasController.h"
#include "game/production/BusinessHandler.h"
#include "game/production/BuyPercentageButton.h"
#include "game/production/InfoProduction.h"
#include "game/production/InfoWindow.h"
#include "game/production/NotEnoughCashPopup.h"
#include "game/production/ProductionBoost.h"
#include "game/production/TimeTravel.h"
#include "game/production/UpgradeEffect.h"
#include "game/production/WorkerDisplay.h"
#include "game/shell/MainScreen.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 300, [](engine::Node& root) {
    MainScreen& screen = *engine::Find<MainScreen>();
    screen.mainBusinessCanvas.Add<BusinessCanvasController>("Production");
    screen.mainMidBarCanvas.Add<BuyPercentageButton>("BuyAmount");
    root.Add<BusinessHandler>("BusinessHandler");
    root.Add<WorkerDisplay>("Workers");
    root.Add<ProductionBoost>("Boost");
    root.Add<InfoProduction>("InfoProduction");
    root.Add<InfoWindow>("InfoWindow");
    root.Add<UpgradeEffect>("LineUpgradeEffect");
    root.Add<NotEnoughCashPopup>("NotEnoughCash");
    root.Add<TimeTravel>("TimeTravel");
});

} // namespace
} // namespace game
