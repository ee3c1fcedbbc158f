/*
 * Runs a rewarded video behind a button: load, enable the button, show, pay out, load the next.
 * Start begins the first load, and the base class drives the later steps through callbacks from
 * the shared ad network, while the derived buttons decide what a completed, unfinished or
 * unshowable video brings. By default, load and show failures draw on the same retry count.
 */
#include "game/shop/ads/AdButtons.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/production/ProductionBoost.h"
#include "game/rewards/puff/EngagementReward.h"
#include "game/shell/StaticCounters.h"

namespace game {
namespace {

constexpr int MaxTry = 3;
constexpr double delayBetweenLoad = 5;

platform::AdNetwork& Network() {
    return engine::Shared<platform::AdNetwork>();
}

/// Tells the main game's focus handling that a video is on. The event scene, which has no main
/// root, does not leave on a video.
void MarkVideo(bool showing) {
    if (GameHandler::GH) {
        GameHandler::GH->videoAdActive = showing;
    }
}

} // namespace

int RewardedAdButton::ReportedLevel() const {
    return GameHandler::GH->PlayerSave->PlayerLevel;
}

RewardedAdButton::RewardedAdButton(ui::Button& button, std::string placement, std::string source)
    : myButton(button), mySurfacingId(std::move(placement)), source(std::move(source)) {
    // Stays off until a load succeeds, so a click cannot ask for a video that is not there.
    myButton.SetInteractable(false);
    myButton.Clicked.Subscribe(this, &RewardedAdButton::ShowAd);
}

void RewardedAdButton::Start() {
    LoadAd();
}

void RewardedAdButton::Report(const std::string& status, const std::string& message) const {
    PlayFabController::PFC->VideoEvent(ReportedLevel(), source, status, message);
}

engine::Routine RewardedAdButton::LoadAdRoutine() {
    // Waits frame by frame, since a button may start before the network is initialized; if that
    // never happens, the load is never asked for.
    while (!Network().IsInitialized()) {
        co_await engine::NextFrame{};
    }
    Network().Load(
        this, mySurfacingId, [this] { myButton.SetInteractable(true); },
        [this](const platform::AdError& error) {
            Report("AdFailedLoad", error.message);
            OnLoadFailed();
        });
}

void RewardedAdButton::DelayToLoadAgain() {
    // Failures one and two each schedule a new load after 5 seconds; the third makes the count 3
    // and nothing more is scheduled. A successful load does not reset the count, only a completed
    // video does.
    if (++RetryCount < MaxTry) {
        After(delayBetweenLoad, [this] { LoadAd(); });
    }
}

void RewardedAdButton::ShowAd() {
    if (Network().IsShowing()) {
        return;
    }
    myButton.SetInteractable(false);
    const auto started = [this] {
        Report("AdStarted");
        MarkVideo(true);
    };
    const auto completed = [this](platform::AdCompletion completion) {
        // The house advertisement does not take the focus, whose return would clear this.
        MarkVideo(false);
        if (completion == platform::AdCompletion::Completed) {
            RetryCount = 0;
            OnCompleted();
        } else {
            OnNotCompleted(completion == platform::AdCompletion::Skipped);
        }
        // Runs for skipped videos too, because the button stays off until the next load succeeds.
        LoadAd();
    };
    const auto failed = [this](const platform::AdError& error) {
        engine::LogError("Ad failed to show. Error: " + error.kind + " msg:" + error.message);
        Report("AdFailedShow", error.message);
        OnShowFailed();
        DelayToLoadAgain();
    };
    Network().Show(mySurfacingId, {this, started, completed, failed});
}

void EngagementAdsButton::OnCompleted() {
    engine::Find<EngagementReward>()->DropVideoReward(false);
    PlayFabController::PFC->VideoEvent(ReportedLevel(), "Puff", "AdCompleted", "");
}

void EngagementAdsButton::OnShowFailed() {
    engine::Find<EngagementReward>()->DropVideoReward(false);
}

void ProductionAdsButton::OnCompleted() {
    // The video count needs the main root, which the event scene lacks; the boost is given either
    // way.
    if (GameHandler::GH) {
        ++GameHandler::GH->PlayerSave->VideosWatched;
    }
    Report("AdCompleted");
    engine::Find<ProductionBoost>()->OnProductionBoostWatch();
}

void ProductionAdsButton::OnShowFailed() {
    engine::Find<ProductionBoost>()->OnProductionBoostWatch();
}

void SpinAdButton::OnCompleted() {
    VideoComplete.Raise();
    AddToStaticCounter("VideoAdsWatched", 1);
    Report("AdCompleted");
}

void SpinAdButton::OnShowFailed() {
    GameHandler::GH->ShowAdError();
}

} // namespace game
