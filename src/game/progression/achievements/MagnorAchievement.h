#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/ProgressionRecords.h"

namespace game {

/// One row of the achievements: the next unclaimed goal of its type, with its reward.
class MagnorAchievement : public engine::Component {
public:
    /// Only "LifetimeChests" is counted.
    explicit MagnorAchievement(std::string type);

    /// Has the server grant the reward, and only then records the goal as claimed.
    void OnClaim();

    /// Raised with whether a reward waits to be claimed.
    engine::EventOf<bool> ClaimableChanged;

protected:
    void Start() override;

private:
    engine::Routine AchievementLoop();
    void LoadAchievement();
    void ChooseGoal();
    void ShowProgress();
    void EndClaim(bool granted);

    ui::Slider& ProgressBar = Add<ui::Slider>("ProgressBar");
    ui::Text& ProgressText = Add<ui::Text>("ProgressText");
    ui::Widget& FastProgress = Add<ui::Widget>("FastProgress");
    ui::Image& RewardIcon = Add<ui::Image>("RewardIcon");
    ui::Text& RewardTitleText = Add<ui::Text>("RewardTitleText");
    ui::Text& RewardQuantityext = Add<ui::Text>("RewardQuantityext");
    ui::Button& claimButton = Add<ui::Button>("claimButton");
    ui::Widget& loadingObj = Add<ui::Widget>("loadingObj");
    ui::Widget& doneMark = Add<ui::Widget>("doneMark");

    std::string ThisAchievementType;
    MagnorClasses::Achievement ThisAchievement;
    DisplayRewardModel CurrentReward;
    std::string rawGoal;
    double currentGoal = 0;
    int shownCount = 0;
};

} // namespace game
