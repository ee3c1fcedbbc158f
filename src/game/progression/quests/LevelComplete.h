#pragma once

#include "engine/ui/Window.h"
#include "game/core/RewardModels.h"

namespace game {

/// The window that shows what the next level brings. Opening its chest raises the player's level.
class LevelComplete : public ui::Window {
public:
    LevelComplete();

    /// Raised once per level-up, after the level has been raised.
    static inline engine::Event OnLevelUp;

    void SetLevelCompletePanel();
    void CollectLevelCompleteEpicChest();

    bool levelCompleteIsActive = false;
    /// The level's chest has been ordered; the reward service clears it when the server confirms.
    bool gettingLevelRewards = false;

protected:
    void Start() override;
    void Update() override;

private:
    void GetBufferedRewards();
    void LevelCompleteCollected();

    engine::Routine Reveal();
    engine::Routine SpawnUnlockedCards();
    void SetAvailableCards();
    void ShowNextInvestment();

    engine::Node& mainLevelCompleteWindow = Add("mainLevelCompleteWindow");
    engine::Node& iconGroup = Add("iconGroup");
    ui::Text& newLevelText = Add<ui::Text>("newLevelText");
    engine::Node& productionCardUnlcokGroup = Add("productionCardUnlcokGroup");
    engine::Node& productionCardUnlockPanel =
        productionCardUnlcokGroup.Add("productionCardUnlockPanel");
    ui::Text& newCardsDescriptionText =
        productionCardUnlcokGroup.Add<ui::Text>("newCardsDescriptionText");
    engine::Node& cardGroup = Add("cardGroup");
    engine::Node& availableNowGroup = cardGroup.Add("availableNowGroup");
    engine::Node& availableSoonGroup = cardGroup.Add("availableSoonGroup");
    engine::Node& rewardGroup = Add("rewardGroup");
    ui::Image& chestImage = rewardGroup.Add<ui::Image>("chestImage");
    ui::Button& collectButton = rewardGroup.Add<ui::Button>("collectButton");

    /// The prepared chest of the current level.
    std::vector<DisplayRewardModel> bufferedRewards;
};

} // namespace game
