/*
 * Connects the buttons of the top and bottom bars to the features they open. The bars and features
 * are looked up while this part runs, not at the tap, so all of them must have been added by
 * earlier parts.
 */
#include "engine/Scene.h"
#include "game/production/ProductionBoost.h"
#include "game/production/WorkerDisplay.h"
#include "game/progression/investments/InvestmentsHandler.h"
#include "game/progression/networth/Networth.h"
#include "game/progression/research/ResearchController.h"
#include "game/rewards/daily/DailyLoginHandler.h"
#include "game/shell/BottomBarController.h"
#include "game/shell/TopBar.h"
#include "game/shop/PawnShop.h"

namespace game {
namespace {

// The feature's type is deduced from the method pointer, so naming the method is enough to find
// its object. The method must take no arguments and return nothing.
template <class Feature> void Opens(ui::Button& button, void (Feature::*open)()) {
    button.Clicked.Subscribe(engine::Find<Feature>().Get(), open);
}

// What the buttons of the two bars open. It comes last, when every feature stands.
const engine::ScenePart part("Game", 1000, [](engine::Node&) {
    TopBar& top = *engine::Find<TopBar>();
    BottomBarController& bottom = *engine::Find<BottomBarController>();
    Opens(top.workerInfoButton, &WorkerDisplay::OpenWorkerInfoPanel);
    // The pawn shop has three buttons, each with its own way of opening it.
    Opens(top.topBarCashButton, &PawnShop::OpenAndHighlightCash);
    Opens(top.topBarDiamondsButton, &PawnShop::OpenAtDiamonds);
    Opens(bottom.bottomPawnShopButton, &PawnShop::OpenFromBottomBar);
    Opens(top.networthButton, &Networth::OpenNetworthWindow);
    Opens(bottom.bottomInvestmentsButton, &InvestmentsHandler::OpenInvestments);
    Opens(bottom.bottomProductionBoostButton, &ProductionBoost::OpenProductionBoostPanel);
    Opens(bottom.bottomDailyButton, &DailyLoginHandler::OpenDailys);
    Opens(bottom.bottomResearchButton, &ResearchController::Show);
});

} // namespace
} // namespace game
