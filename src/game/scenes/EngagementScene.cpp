/*
 * Places the flying bonus, daily login, wheel and ad buttons in the "Game" scene. Position 750
 * puts it after the main screen at 0 and production at 300, both of which it looks up and
 * dereferences.
 */
#include "engine/Scene.h"
#include "game/production/ProductionBoost.h"
#include "game/rewards/daily/DailyLoginHandler.h"
#include "game/rewards/puff/EngagementReward.h"
#include "game/rewards/puff/PuffVideoOffer.h"
#include "game/rewards/wheel/GameController.h"
#include "game/shell/MainScreen.h"
#include "game/shop/ads/AdButtons.h"
#include "game/shop/ads/HouseAd.h"
#include "game/shop/ads/InitializeAdsScript.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 750, [](engine::Node& root) {
    auto& puff = root.Add<EngagementReward>("FlyingBonus");
    root.Add<DailyLoginHandler>("DailyLogin");
    engine::Find<MainScreen>()->mainBusinessCanvas.Add<FortuneWheel::GameController>("Wheel");

    auto& ads = root.Add<InitializeAdsScript>("Ads");
    ads.Add<HouseAd>("HouseAd");
    // Each ads button is handed the watch button of an existing offer, so the puff reward is made
    // first and kept by reference.
    ads.Add<EngagementAdsButton>("EngagementAdsButton", puff.offer.videoAdWatchButton);
    ads.Add<ProductionAdsButton>("ProductionAdsButton",
                                 engine::Find<ProductionBoost>()->productionBoostWatchButton);
});

} // namespace
} // namespace game
