/*
 * Asks the server to draw chests before they are opened and tracks the draws under way. Checks at
 * the start, on a level-up and after a free chest put numbers in two queues, and a one-second tick
 * requests the front of each. Quest and net-worth chests skip the queues and are requested on
 * demand. Both paths meet in Request, which lists the chest in `rebuilding` until the reward data
 * has been read again or the call has failed. A queued number is removed by the tick's request
 * after the server confirms the draw, so a failure is tried again on a later tick.
 */
#include "game/rewards/BuildBufferedRewards.h"

#include "engine/Numbers.h"
#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/core/ExecuteCloudscriptResult.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/production/WorkerDisplay.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/rewards/FreeChests.h"
#include "game/rewards/ProcessBufferedRewards.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

constexpr double waitTime = 1;
constexpr int lastFreeChest = 100;

MagnorClasses::PlayerSave& Save() {
    return *GameHandler::GH->PlayerSave;
}

bool AllValid(const RewardLines& lines) {
    // An empty list passes, so a caller to whom emptiness matters must test for it as well.
    return std::ranges::all_of(lines, BuildBufferedRewards::ValidateReward);
}

std::string ChestIdFor(PrebuiltChest chest) {
    const PlayFabController& gateway = *PlayFabController::PFC;
    switch (chest.kind) {
    case PrebuiltKind::FreeChest:
        return FreeChests::ChestIdOfNumber(chest.id);
    case PrebuiltKind::Quest:
        // A level or quest that is not in the table yields a default record here instead of an
        // error.
        return ChestIdOfWord(
            gateway.Quests().value_or(Save().PlayerLevel, {}).value_or(chest.id, {}).Reward);
    case PrebuiltKind::Networth: {
        MagnorClasses::NetworthData ranks;
        ReadKey(gateway.TitleDataResult, "Networth", ranks);
        // A rank beyond the reward list counts as "Common".
        return ChestIdOfWord(ranks.Rewards.value_or(chest.id, "Common"));
    }
    case PrebuiltKind::Level:
        break;
    }
    // Reached by level chests, which are epic whatever the level.
    return ChestIdOf(LootChestType::epic);
}

engine::Json RequestFor(PrebuiltChest chest) {
    // A net-worth chest sends its number as networthId and 0 in the other two fields. The other
    // kinds send theirs in all three: quest 7 gives 7 for questId, freeChestId and networthId, and
    // the flags tell which one counts.
    const int otherId = chest.kind == PrebuiltKind::Networth ? 0 : chest.id;
    return {{"playerLevel", Save().PlayerLevel},
            {"isQuest", chest.kind == PrebuiltKind::Quest},
            {"questId", otherId},
            {"type", ChestIdFor(chest)},
            {"isFreeChest", chest.kind == PrebuiltKind::FreeChest},
            {"freeChestId", otherId},
            {"isNetworth", chest.kind == PrebuiltKind::Networth},
            {"networthId", chest.id},
            {"isLevelComplete", chest.kind == PrebuiltKind::Level},
            {"factoryUnlocked", Save().ResourceBUnlocked},
            {"bakeryUnlocked", Save().ResourceCUnlocked},
            {"resourceA", 0},
            {"resourceB", 0},
            {"resourceC", 0},
            {"wps", engine::Find<WorkerDisplay>()->totalWPS}};
}

/// Says why when the list was not built.
bool WasBuilt(const engine::Json& answer) {
    // An answer that cannot be read and one with a failing status are logged differently, but
    // neither counts as built.
    const auto result = engine::TryFromJson<MagnorClasses::ExecuteCloudscriptResult>(answer);
    if (answer.is_null() || !result) {
        PlayFabController::PFC->Log(LogPriority::Mid,
                                    "Cloud Build Buffered Function Result Null, retrying.");
    } else if (!result->Succeeded()) {
        PlayFabController::PFC->Log(
            LogPriority::Low,
            fmt::format("Cloud Build Buffered Rewards returned status: {} Message: {}",
                        result->Status, result->Message));
    }
    return result && result->Succeeded();
}

template <class T> void EraseOne(std::vector<T>& list, const T& value) {
    // Removes the first match and leaves the rest, because a list may hold equal entries, each
    // belonging to its own request or check.
    if (const auto found = std::ranges::find(list, value); found != list.end()) {
        list.erase(found);
    }
}

} // namespace

bool BuildBufferedRewards::ValidateReward(const DisplayRewardModel& line) {
    // A quantity that does not parse counts as 0 and fails, as does a rarity that RarityOf does
    // not know.
    return engine::ParseDouble(line.quantity).value_or(0) > 0 && RarityOf(line.rarity);
}

void BuildBufferedRewards::Start() {
    StartRoutine(CheckAllRewards());
    LevelComplete::OnLevelUp.Subscribe(this, &BuildBufferedRewards::ForceCheckAllRewards);
    engine::Find<FreeChests>()->FreeChestCollected.Subscribe(
        this, &BuildBufferedRewards::BuildFreeChestRewardsList);
    Every(waitTime, [this] { BufferRoutine(); });
}

void BuildBufferedRewards::ForceCheckAllRewards() {
    PlayFabController::PFC->Log(LogPriority::Mid,
                                "Buffered Rewards - Force check all rewards called by levelup.");
    // Set before the routine starts, since BuildFreeChestRewardsList reads it there to keep valid
    // lists in the queue. CheckAllRewards clears it at its end, so later checks spare valid lists
    // again.
    forceRebuild = true;
    StartRoutine(CheckAllRewards());
}

engine::Routine BuildBufferedRewards::CheckAllRewards() {
    if (PlayFabController::PFC->retrievingSave) {
        co_await engine::NextFrame{};
    }
    if (!GameHandler::GH->loadingComplete || !PlayFabController::PFC->questRewardsSet) {
        co_await engine::NextFrame{};
    }
    BuildLevelRewardsList();
    if (Save().PlayerLevel >= FreeChests::firstLevel) {
        BuildFreeChestRewardsList();
    }
    forceRebuild = false;
}

void BuildBufferedRewards::BuildLevelRewardsList() {
    const int level = Save().PlayerLevel;
    const auto lines = ParseRewardLines(GlobalVariables::LevelRewards().value_or(level, ""));
    // forceRebuild has no say here: a level whose list is already valid is not drawn anew.
    if (!lines || !AllValid(*lines)) {
        levelsToBuild.push_back(level);
    }
}

void BuildBufferedRewards::BuildFreeChestRewardsList() {
    const int setting = engine::Find<FreeChests>()->chestProgress;
    // A progress outside 1 to 100 starts again at chest 1.
    const int first = setting > lastFreeChest ? 1 : std::max(setting, 1);
    freeChestsToBuild.push_back(first);
    // The chest after the current one, wrapping at the end: 7 gives 8, and 100 gives 1.
    freeChestsToBuild.push_back(first % lastFreeChest + 1);
    // Goes through the whole queue and not just the two new numbers, so an older entry whose list
    // has arrived meanwhile is dropped too.
    std::erase_if(freeChestsToBuild, [this](int number) {
        const RewardLines lines = StoredRewardLines({PrebuiltKind::FreeChest, number}, 0);
        return !forceRebuild && !lines.empty() && AllValid(lines);
    });
}

void BuildBufferedRewards::BufferRoutine() {
    // Until both conditions hold the queues just wait, and the next tick looks again.
    if (GameHandler::GH->loadingComplete && engine::Find<QuestHandler>()->questRewardsChecked) {
        CloudBuildBufferedReward(PrebuiltKind::FreeChest, freeChestsToBuild);
        CloudBuildBufferedReward(PrebuiltKind::Level, levelsToBuild);
    }
}

void BuildBufferedRewards::CloudBuildBufferedReward(PrebuiltKind kind, std::vector<int>& waiting) {
    // One request of a kind at a time. The front number stays queued during its request, so
    // without this test each tick would ask for it again.
    if (waiting.empty() || IsBuilding(kind)) {
        return;
    }
    // Kept apart from the chest's own number, which can differ: if 8 was queued and the player is
    // now at level 9, chest 9 is requested and 8 is erased.
    const int id = waiting.front();
    // The server builds the chest of the player's level, whichever level was asked for.
    const PrebuiltChest chest{kind, kind == PrebuiltKind::Level ? Save().PlayerLevel : id};
    // An opened chest must be granted as it was shown.
    if (engine::Find<ProcessBufferedRewards>()->Holds(chest)) {
        // The number stays in the queue, so a later tick tries again when the chest is no longer
        // held.
        return;
    }
    PlayFabController::PFC->gettingBufferedRewardsData = true;
    // The queue is captured by reference and so must outlive the request; both queues passed in
    // are members of this component.
    Request(chest, [kind, id, &waiting](Outcome outcome) {
        if (outcome == Outcome::CallFailed) {
            // A failed call starts no reading of the reward data, so the flag raised above is
            // lowered here.
            PlayFabController::PFC->gettingBufferedRewardsData = false;
        } else if (outcome == Outcome::Built) {
            // NotBuilt reaches neither branch: the number keeps its place and is requested again.
            EraseOne(waiting, id);
            if (kind == PrebuiltKind::Level) {
                engine::Find<LevelComplete>()->gettingLevelRewards = false;
            }
        }
    });
}

void BuildBufferedRewards::CloudBuildBufferedQuest(int id, engine::Owner owner, Callback callback) {
    BuildOnDemand({PrebuiltKind::Quest, id}, std::move(owner), std::move(callback));
}

void BuildBufferedRewards::CloudBuildBufferedNetworth(int currentNetLevel, engine::Owner owner,
                                                      Callback callback) {
    BuildOnDemand({PrebuiltKind::Networth, currentNetLevel}, std::move(owner), std::move(callback));
}

// Unlike the tick, this does not look at what is already being built, so the same chest can stand
// in `rebuilding` twice.
void BuildBufferedRewards::BuildOnDemand(PrebuiltChest chest, engine::Owner owner,
                                         Callback callback) {
    Request(chest, [owner = std::move(owner), callback = std::move(callback)](Outcome outcome) {
        // Tested as the answer arrives, because the owner may have gone while the server worked.
        if (owner.IsAlive()) {
            callback(outcome != Outcome::CallFailed);
        }
    });
}

void BuildBufferedRewards::Request(PrebuiltChest chest, std::function<void(Outcome)> done) {
    PlayFabController::PFC->Log(
        LogPriority::Mid, fmt::format("Cloud Build Buffered rewards: Building ID: {}", chest.id));
    // Listed before the call goes out, so IsBuilding and IsRebuilding hold from the first moment.
    rebuilding.push_back(chest);
    platform::Backend().ExecuteFunction(
        this, "RetrieveBufferedRewards", RequestFor(chest),
        [this, chest, done](const platform::FunctionResult& answer) {
            // The data is read again even when the server reports no success. `done` does not wait
            // for that reading, so a callback may run while IsRebuilding is still true for its
            // chest.
            PlayFabController::PFC->GetBufferedRewardsData(
                this, [this, chest] { EraseOne(rebuilding, chest); });
            done(WasBuilt(answer.result) ? Outcome::Built : Outcome::NotBuilt);
        },
        [this, chest, done](const platform::BackendError& error) {
            PlayFabController& gateway = *PlayFabController::PFC;
            gateway.Log(LogPriority::Critial,
                        "Cloud Build Buffered Quest GetQuestRewards error, retrying.");
            gateway.SendErrorToDiscord(FormatApiError(error), "BuildBuffered");
            // With no reading to wait for, the entry goes at once, before `done` is told.
            EraseOne(rebuilding, chest);
            done(Outcome::CallFailed);
        });
}

bool BuildBufferedRewards::IsRebuilding(PrebuiltChest chest) const {
    return std::ranges::count(rebuilding, chest) > 0;
}

bool BuildBufferedRewards::IsBuilding(PrebuiltKind kind) const {
    // Compares the kind alone: free chest 7 under way also holds back free chest 8.
    return std::ranges::count(rebuilding, kind, &PrebuiltChest::kind) > 0;
}

} // namespace game
