/*
 * Carries server-drawn chests from request to bookkeeping, and loads the reward tables drawn in
 * advance. CloudUnlockContainer counts the chest and builds a ChestOpening, which RequestChest
 * sends and OnChestAnswer judges: contents go to the LootChest and then to BookChest, an empty or
 * unreadable answer goes to RepeatChest, and a refusal ends in GiveUp. Lines that the server could
 * not process take their own path through RetryFailedContainerProcess. The two retry counters
 * belong to the controller, not to a single opening.
 */
#include "engine/World.h"
#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/production/WorkerDisplay.h"
#include "game/progression/networth/Networth.h"
#include "game/progression/quests/Quest.h"
#include "game/rewards/FreeChests.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/PurchasedChest.h"
#include "game/rewards/ReceiptId.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {

/// One server-drawn chest, carried through all attempts to open it.
struct PlayFabController::ChestOpening {
    std::string chestType;
    ChestSource source;
    /// Lets the server tell a repeat after a lost answer from another chest.
    std::string openingId;
    // Filled in by RequestChest before each attempt, so it holds the level that was last sent.
    int playerLevel = 0;
    // Taken once, at the opening. If it was 4 and the save says 5 when the answer comes, BookChest
    // leaves the networth reward alone.
    int networthLevel = 0;
    /// The chest belongs to the scene that opened it.
    engine::Handle<LootChest> lootChest;
};

namespace {

// Counts repeats only: starting from zero, one chest is requested at most 11 times.
constexpr int mostChestRetries = 10;
constexpr int mostProcessingRetries = 5;
constexpr const char* chestErrorTag = "Chest Error";

// Container holds the lines to show, Failed those to process again; one answer may carry both.
struct OpenContainerResult {
    std::string Status;
    RewardLines Container;
    RewardLines Failed;

    ENGINE_RECORD(OpenContainerResult, Status, Container, Failed);
};

struct RetryFailedContainerProcessResult {
    int Status = 0;
    RewardLines FailedContainer;

    ENGINE_RECORD(RetryFailedContainerProcessResult, Status, FailedContainer);
};

// An empty optional makes both callers send their request again.
template <class Result> std::optional<Result> ResultOf(const platform::FunctionResult& answer) {
    return answer.result.is_null() ? std::nullopt : engine::TryFromJson<Result>(answer.result);
}

// Level 7 sets "Level7RewardCollected" in the save's runtime variables.
void MarkLevelRewardCollected(int level) {
    GameHandler::GH->PlayerSave->RuntimeVariables[fmt::format("Level{}RewardCollected", level)] =
        "true";
}

void ForgetPurchasedChest(const ChestSource& source) {
    if (source.IsPurchased()) {
        PurchasedChests::Remove(source.openingId);
    }
}

// Only an on-demand free chest has someone to tell; for other sources this does nothing.
void GiveUp(const ChestSource& source) {
    if (source.onDemand) {
        engine::Find<FreeChests>()->OnDemandFreeChestFailed();
    }
}

} // namespace

// Calls finished after a failure as well as a success, but only while the owner is alive. The
// loading flag is cleared in either case.
void PlayFabController::GetBufferedRewardsData(engine::Owner owner, Done finished) {
    gettingBufferedRewardsData = true;
    const auto finish = [this, owner = std::move(owner), finished = std::move(finished)] {
        gettingBufferedRewardsData = false;
        if (owner.IsAlive()) {
            finished();
        }
    };
    const auto fail = [finish](const std::string& message) {
        engine::LogError("Rewards data error. ERROR: " + message);
        finish();
    };
    platform::Backend().GetPlayerData(
        this, {"QuestRewards", "LevelRewards", "FreeChestRewards", "NetworthRewards"},
        [this, finish, fail](const platform::DataResult& result) {
            // The tables are read in turn, so those ahead of an unreadable one have already been
            // taken over when the error is caught.
            try {
                ReadKey(result.data, "QuestRewards", GlobalVariables::QuestRewards());
                ReadKey(result.data, "LevelRewards", GlobalVariables::LevelRewards());
                ReadKey(result.data, "FreeChestRewards", GlobalVariables::FreeChestRewards());
                ReadKey(result.data, "NetworthRewards", GlobalVariables::NetworthRewards());
            } catch (const engine::JsonError& error) {
                fail(error.what());
                // Without this return, finished would run a second time and the event would
                // announce data that did not load.
                return;
            }
            finish();
            PlayerRewardsDataRetrieved.Raise();
        },
        [fail](const platform::BackendError& error) { fail(error.message); });
}

void PlayFabController::DebugContainerUnlock(const std::string& chestType) {
    engine::Find<LootChest>()->SpawnCloudChest(chestType, ChestSource::Prize());
}

// The counters rise at the opening, whatever the server answers later. Repeats enter at
// RequestChest instead, so a chest counts once however many attempts it takes.
void PlayFabController::CloudUnlockContainer(const std::string& chestType,
                                             const ChestSource& source) {
    auto& save = *GameHandler::GH->PlayerSave;
    ++save.LifetimeChestsCollected;
    ++save.DailyOpenedChests;
    if (source.freeChest || source.isNetworth || source.quest || source.levelComplete ||
        source.spinWheel || source.unclaimed) {
        // A source that brings an id keeps it, so the server can recognise a chest that an earlier
        // run already asked for.
        RequestChest({chestType, source,
                      source.openingId.empty() ? NewReceiptId() : source.openingId, 0,
                      save.NetworthLevel, engine::Find<LootChest>()});
    }
}

void PlayFabController::RequestChest(ChestOpening opening) {
    opening.playerLevel = GameHandler::GH->PlayerSave->PlayerLevel;
    Log(LogPriority::Low, "Unlocking Container: " + opening.source.container);
    platform::Backend().ExecuteFunction(
        opening.lootChest.Get(), "OpenContainer",
        {{"containerId", opening.source.container},
         {"playerLevel", opening.playerLevel},
         {"questId", 0},
         {"type", opening.chestType},
         {"isFreeChest", opening.source.freeChest},
         {"isLevelComplete", opening.source.levelComplete},
         {"wps", engine::Find<WorkerDisplay>()->totalWPS},
         {"isNew", true},
         {"openingId", opening.openingId}},
        [this, opening](const platform::FunctionResult& answer) { OnChestAnswer(opening, answer); },
        [this, opening](const platform::BackendError& error) {
            SendErrorToDiscord(FormatFunctionError(error), "API Error");
            // Reads the counter before RepeatChest raises it, so the first failure is reported as
            // 0.
            SendErrorToDiscord(fmt::format("Chest Error Returned. Count: {}", lootChestRetries),
                               chestErrorTag);
            RepeatChest(opening);
        });
}

// Returns true when another request is on its way, and false once the limit is passed and the
// chest has been given up.
bool PlayFabController::RepeatChest(const ChestOpening& opening) {
    if (++lootChestRetries <= mostChestRetries) {
        RequestChest(opening);
        return true;
    }
    SendErrorToDiscord("Maximum lootchest retries reached.", chestErrorTag);
    GiveUp(opening.source);
    return false;
}

void PlayFabController::OnChestAnswer(const ChestOpening& opening,
                                      const platform::FunctionResult& answer) {
    const auto result = ResultOf<OpenContainerResult>(answer);
    if (!result) {
        engine::LogError("Open container function result null, retrying");
        RepeatChest(opening);
        return;
    }
    if (result->Status == "Success") {
        if (!result->Container.empty()) {
            // Booking follows only contents that have been handed over, so an empty answer marks
            // nothing as collected.
            opening.lootChest->OnOpenServerChestDisplayRewards(result->Container);
            BookChest(opening);
        } else if (RepeatChest(opening)) {
            SendErrorToDiscord("Chest Rewardslist Empty, retrying...", chestErrorTag);
            // The repeat brings its own answer, so the counter must survive until then.
            return;
        }
        // Reached with the contents shown or with the repeats used up on empty answers; either way
        // the next chest starts counting from zero.
        lootChestRetries = 0;
        GetPlayerInventory();
        GetPlayerReadOnlyData();
    } else {
        // A refusal is final: unlike an empty or unreadable answer, it is not repeated.
        engine::LogError("Open container status failed.");
        // A chest that the server denies would otherwise be offered at every start.
        if (opening.source.unclaimed) {
            ForgetPurchasedChest(opening.source);
        }
        GiveUp(opening.source);
    }
    if (!result->Failed.empty()) {
        RetryFailedContainerProcess(result->Failed);
    }
    for (const DisplayRewardModel& line : result->Failed) {
        engine::LogError("Open Container - Reuslt contains failed processed item " +
                         line.rewardType);
    }
}

// Settles whichever source the chest came from. The checks are independent of each other, so a
// source with several flags set gets the bookkeeping of each.
void PlayFabController::BookChest(const ChestOpening& opening) {
    const ChestSource& source = opening.source;
    auto& save = *GameHandler::GH->PlayerSave;
    ForgetPurchasedChest(source);
    if (source.onDemand) {
        engine::Find<FreeChests>()->OnDemandFreeChestCollected();
        ++save.LifetimeFreeChestsCollected;
    }
    // The player may have asked for the rank's chest again while an answer was overdue.
    if (source.isNetworth && opening.networthLevel == save.NetworthLevel) {
        StartRoutine(engine::Find<Networth>()->CollectNetworthRewardCompleted());
        NetworthRewardsCollected.Raise();
    }
    // The quest may come without its script, and then there is nothing to mark.
    if (source.quest && source.questScript) {
        source.questScript->collected = true;
        save.QuestStates[save.PlayerLevel][source.questScript->currentQuestdata.Id] = "Collected";
    }
    if (source.levelComplete) {
        // Uses the level that went out with the request, since the player may have risen while the
        // answer was under way.
        MarkLevelRewardCollected(opening.playerLevel);
        LevelCompleteCollected.Raise();
    }
    if (source.unclaimed) {
        MarkLevelRewardCollected(save.PlayerLevel - 1);
    }
}

// Sends the lines again until the server reports status 1, with at most five repeats counted from
// zero.
void PlayFabController::RetryFailedContainerProcess(const RewardLines& failedContainer) {
    const auto repeat = [this](const RewardLines& lines) {
        if (RetryFailedContainerProcessCount < mostProcessingRetries) {
            ++RetryFailedContainerProcessCount;
            RetryFailedContainerProcess(lines);
        } else {
            SendErrorToDiscord("Retry failed container process used up all retries.",
                               chestErrorTag);
        }
    };
    platform::Backend().ExecuteFunction(
        this, "RetryItemProcessing", {{"container", engine::ToJson(failedContainer)}},
        [this, repeat, failedContainer](const platform::FunctionResult& answer) {
            const auto result = ResultOf<RetryFailedContainerProcessResult>(answer);
            if (result && result->Status == 1) {
                RetryFailedContainerProcessCount = 0;
            } else {
                // A readable answer narrows the next attempt to the lines it still lists as
                // failed; an unreadable one repeats the same list.
                repeat(result ? result->FailedContainer : failedContainer);
            }
            // Runs after each answer, even an unsuccessful one, because some of the lines may have
            // gone through.
            GetPlayerInventory();
        },
        [repeat, failedContainer](const platform::BackendError&) { repeat(failedContainer); });
}

} // namespace game
