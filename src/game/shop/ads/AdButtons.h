#pragma once

#include "engine/ui/Widgets.h"
#include "platform/AdNetwork.h"

namespace game {

/// Binds a button to one placement of rewarded videos. The button can be clicked while a video is
/// loaded; each step is reported as a player event.
class RewardedAdButton : public engine::Component {
public:
    RewardedAdButton(ui::Button& button, std::string placement, std::string source);

protected:
    void Start() override;
    void Report(const std::string& status, const std::string& message = "") const;
    /// The level that the reports name; the live event's buttons name the event's.
    virtual int ReportedLevel() const;

    virtual void OnCompleted() = 0;
    virtual void OnShowFailed() = 0;
    virtual void OnNotCompleted(bool skipped) { Report(skipped ? "AdSkipped" : "AdUnknownError"); }
    /// After a video that would not load; the main game's buttons try again a few times.
    virtual void OnLoadFailed() { DelayToLoadAgain(); }

private:
    engine::Routine LoadAdRoutine();
    void LoadAd() { StartRoutine(LoadAdRoutine()); }
    void DelayToLoadAgain();
    void ShowAd();

    ui::Button& myButton;
    std::string mySurfacingId;
    std::string source;
    /// Failures since the last completed video; the third ends the trying.
    int RetryCount = 0;
};

/// The flying bonus's better drop, which is given also when the video cannot be shown.
class EngagementAdsButton : public RewardedAdButton {
public:
    explicit EngagementAdsButton(ui::Button& button)
        : RewardedAdButton(button, "rewardedVideo", "EngagementAd") {}

protected:
    void OnCompleted() override;
    void OnShowFailed() override;
};

/// The production boost, which is given also when the video cannot be shown.
class ProductionAdsButton : public RewardedAdButton {
public:
    explicit ProductionAdsButton(ui::Button& button, std::string source = "ProductionBoost",
                                 std::string placement = "productionRewardedVideo")
        : RewardedAdButton(button, std::move(placement), std::move(source)) {}

protected:
    void OnCompleted() override;
    void OnShowFailed() override;
    void OnNotCompleted(bool skipped) override { Report(skipped ? "SKIPPED" : "UNKNOWN"); }
};

/// Doubles the wheel's prize.
class SpinAdButton : public RewardedAdButton {
public:
    explicit SpinAdButton(ui::Button& button)
        : RewardedAdButton(button, "spinVideo", "SpinVideo") {}

    engine::Event VideoComplete;

protected:
    void OnCompleted() override;
    void OnShowFailed() override;
};

} // namespace game
