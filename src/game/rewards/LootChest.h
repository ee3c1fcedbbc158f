#pragma once

#include "engine/ui/Window.h"
#include "game/rewards/ChestRecords.h"

namespace game {

/// The chest service, through which every feature hands the player a chest. It shows the closed
/// chest, obtains the contents when it is opened, credits the workers and resources among them and
/// does the bookkeeping of the chest's source. It holds one chest at a time.
class LootChest : public engine::Component {
public:
    LootChest();

    // --- Handing a chest over ---
    /// A chest that the server draws and grants when it is opened.
    void SpawnCloudChest(const std::string& type, ChestSource from);
    /// A chest whose contents the server has drawn already.
    void SpawnBufferedChest(const std::string& type, ChestSource from, RewardLines bufferedRewards);
    /// Offers the purchased chest again that an earlier run left unopened.
    void CheckUnclaimPurchasedChest();

    // --- Opening ---
    void OnOpenCloudChest();
    void OnOpenServerChestDisplayRewards(RewardLines rewardsList);
    /// A pre-built free chest has been opened.
    engine::Event OnFreeChestCollected;

    // --- Names; empty for what the tables do not know ---
    static std::string GetChestType(int type);
    static std::string GetRewardName(std::string_view rewardType);
    static std::string GetRewardImageName(std::string_view rewardType, std::string_view rarity);

    // --- The older reward panel ---
    ui::Window& rewardDisplay =
        Add<ui::Window>("RewardDisplay", "rewards/RewardDisplay", ui::Layer::Popup);
    engine::Node& rewardsPanel = rewardDisplay.Add("rewardsPanel");
    void CollectAllRewardsButton();
    void CloseDisplayPanel();

protected:
    void Start() override;
    void Update() override;

private:
    std::optional<PrebuiltChest> CurrentPrebuiltChest() const;
    void OpenBufferedChest();
    void CollectQuest();
    void ReportQuestProgress(const Quest& quest) const;
    engine::Routine TakeStoredContents(PrebuiltChest chest, int level);
    engine::Routine DropRewards(RewardLines rewards);

    ui::Button& collectAllButton = rewardDisplay.Add<ui::Button>("collectAllButton");

    std::string chestType;
    ChestSource chestSource;
    bool isBuffered = false;
    RewardLines bufferedRewardsList;
    RewardLines rewardsListDisplay;
    bool waitToDropRewards = false;
};

} // namespace game
