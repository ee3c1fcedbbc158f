/*
 * Builds the factory and the train depot with their pop-ups in the "Game" scene. Position 600
 * matters: the main screen and the production part at 300 must already stand, because both are
 * looked up and dereferenced without a check. The export event at 700 in turn relies on the depot
 * made here.
 */
#include "engine/Scene.h"
#include "game/factory/Factory.h"
#include "game/factory/lanes/FactoryLaneUnlockPopup.h"
#include "game/factory/lanes/FactoryLaneUpgradePopup.h"
#include "game/factory/lanes/FactoryNotEnoughResourcePopup.h"
#include "game/factory/lanes/FactorySwapPopup.h"
#include "game/factory/storage/FactoryStoragePopup.h"
#include "game/factory/trains/TrainAbandonPopup.h"
#include "game/factory/trains/TrainController.h"
#include "game/factory/trains/TrainGoodsPurchasePopup.h"
#include "game/production/BusinessCanvasController.h"
#include "game/shell/MainScreen.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 600, [](engine::Node& root) {
    // Only the factory page goes on the business canvas; the pop-ups hang from the root.
    engine::Node& pages = engine::Find<MainScreen>()->mainBusinessCanvas;
    pages.Add<Factory>("Factory");
    root.Add<FactorySwapPopup>("FactorySwap");
    root.Add<FactoryLaneUpgradePopup>("LaneUpgrade");
    root.Add<FactoryLaneUnlockPopup>("LaneUnlock");
    root.Add<FactoryNotEnoughResourcePopup>("FactoryNotEnough");
    root.Add<FactoryStoragePopup>("FactoryStorage");
    root.Add<FactoryStorageUpgradePopup>("StorageUpgrade");

    // The depot node sits under the root but is given the TrainCanvas that
    // BusinessCanvasController owns.
    root.Add<TrainController>("Depot", engine::Find<BusinessCanvasController>()->TrainCanvas);
    root.Add<TrainGoodsPurchasePopup>("TrainGoodsPurchase");
    root.Add<TrainAbandonPopup>("TrainAbandon");
});

} // namespace
} // namespace game
