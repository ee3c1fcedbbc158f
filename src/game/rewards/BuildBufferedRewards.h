#pragma once

#include "engine/Component.h"
#include "game/rewards/ChestRecords.h"

namespace game {

/// Has the server draw the level, free, quest and net-worth chests ahead of time, so that they
/// open at once. The lists arrive in the reward maps of `GlobalVariables`.
class BuildBufferedRewards : public engine::Component {
public:
    /// True once the server has answered, whatever it said; false when the call failed.
    using Callback = std::function<void(bool)>;

    /// Builds the chest of a quest of the current level. `callback` is dropped with its owner.
    void CloudBuildBufferedQuest(int id, engine::Owner owner, Callback callback);
    void CloudBuildBufferedNetworth(int currentNetLevel, engine::Owner owner, Callback callback);

    /// Built by the tick, one of each kind a second.
    std::vector<int> freeChestsToBuild;
    std::vector<int> levelsToBuild;

    /// Checks the level's and the free chests' lists, and rebuilds the latter even when valid.
    void ForceCheckAllRewards();
    void BuildFreeChestRewardsList();
    /// Whether the server may hold a newer list for the chest than the reward maps do.
    bool IsRebuilding(PrebuiltChest chest) const;

    static bool ValidateReward(const DisplayRewardModel& line);

protected:
    void Start() override;

private:
    engine::Routine CheckAllRewards();
    void BuildLevelRewardsList();
    void BufferRoutine();
    void CloudBuildBufferedReward(PrebuiltKind kind, std::vector<int>& waiting);
    void BuildOnDemand(PrebuiltChest chest, engine::Owner owner, Callback callback);
    enum class Outcome { Built, NotBuilt, CallFailed };
    void Request(PrebuiltChest chest, std::function<void(Outcome)> done);
    bool IsBuilding(PrebuiltKind kind) const;

    /// From the request until the lists have been read again.
    std::vector<PrebuiltChest> rebuilding;
    bool forceRebuild = false;
};

} // namespace game
