/*
 * Sends the opened chests to the server one at a time and keeps the waiting ones in the save.
 * Update starts a call when none is under way; the answer drops the head on success, and otherwise
 * OnFailure pauses or sets the entry aside. The flag processing stays true from the call to the
 * end of its pause, and new entries join at the back, so the head that an answer removes is the
 * one that was sent. Whatever changes the queue must call SaveQueue afterwards, or a restart
 * brings the old state back.
 */
#include "game/rewards/ProcessBufferedRewards.h"

#include "game/backend/PlayFabController.h"
#include "game/rewards/BuildBufferedRewards.h"
#include "game/rewards/RuntimeValue.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

constexpr const char* queueKey = "ProcessingRewards";
// Five failures that count are followed by pauses of 1, 2, 4, 8 and 16 seconds; the sixth sets the
// entry aside.
constexpr int attemptsPerEntry = 6;
/// Seconds after the first failure; each that counts doubles them.
constexpr int firstPause = 1;
/// Beside the kind's number in a stored entry.
constexpr int levelKey = 0;

/// Each entry is stored as a map from its kind's number to its id.
using StoredQueue = std::vector<engine::OrderedMap<int, int>>;

struct ProcessBufferedResult {
    std::string Status;
    /// The lines that the server could not grant, as JSON text.
    std::string Failed;

    ENGINE_RECORD(ProcessBufferedResult, Status, Failed);
};

} // namespace

void ProcessBufferedRewards::Start() {
    rewardsToProcess.clear();
    for (const auto& entry : ReadRuntimeValue<StoredQueue>(queueKey)) {
        // The first of these kinds found in the map names the entry. A map with none of them is
        // passed over, and so is missing from the next save.
        for (const PrebuiltKind kind : {PrebuiltKind::Networth, PrebuiltKind::Level,
                                        PrebuiltKind::Quest, PrebuiltKind::FreeChest}) {
            if (entry.contains(static_cast<int>(kind))) {
                rewardsToProcess.push_back({{kind, entry.at(static_cast<int>(kind))}});
                if (entry.contains(levelKey)) {
                    rewardsToProcess.back().level = entry.at(levelKey);
                }
                break;
            }
        }
    }
}

void ProcessBufferedRewards::Append(PrebuiltKind kind, int rewardId) {
    rewardsToProcess.push_back({{kind, rewardId}});
    SaveQueue();
}

// Entries set aside count too, as their chests have been used but not granted.
bool ProcessBufferedRewards::Holds(PrebuiltChest chest) const {
    return std::ranges::count(rewardsToProcess, chest, &Entry::chest) > 0 ||
           std::ranges::count(setAside, chest, &Entry::chest) > 0;
}

void ProcessBufferedRewards::SaveQueue() const {
    StoredQueue stored;
    // The entries set aside are written last, and Start reads both lists into one queue, so they
    // return behind those that were waiting.
    for (const auto* entries : {&rewardsToProcess, &setAside}) {
        for (const auto& [chest, level] : *entries) {
            stored.push_back({{static_cast<int>(chest.kind), chest.id}});
            if (level) {
                stored.back()[levelKey] = *level;
            }
        }
    }
    WriteRuntimeValue(queueKey, stored);
}

void ProcessBufferedRewards::Update() {
    // While the head's chest is being rebuilt the whole queue waits, as only the head is ever
    // sent.
    if (!rewardsToProcess.empty() && !processing &&
        !engine::Find<BuildBufferedRewards>()->IsRebuilding(rewardsToProcess.front().chest)) {
        ProcessRewards();
    }
}

/// Quest ids repeat from level to level, and the level may have risen since the chest was opened;
/// the chest of the level that ended then waits further back in the queue.
int ProcessBufferedRewards::LevelOfHead() const {
    const Entry& head = rewardsToProcess.front();
    // Entries with a noted level are passed over: they were set aside earlier, so their ids say
    // nothing about the level that has just ended.
    const auto levelChest = std::ranges::find_if(rewardsToProcess, [](const Entry& entry) {
        return entry.chest.kind == PrebuiltKind::Level && !entry.level;
    });
    const bool isOvertaken =
        head.chest.kind == PrebuiltKind::Quest && levelChest != rewardsToProcess.end();
    // A noted level comes first. With none, a quest at the head and a level chest with id 7 behind
    // it give 7, even if the player has reached level 8 by now.
    return head.level.value_or(isOvertaken ? levelChest->chest.id
                                           : GameHandler::GH->PlayerSave->PlayerLevel);
}

void ProcessBufferedRewards::ProcessRewards() {
    SaveQueue();
    processing = true;
    const PrebuiltChest head = rewardsToProcess.front().chest;
    platform::Backend().ExecuteFunction(
        this, "ProcessBufferedRewards",
        {{"playerLevel", LevelOfHead()},
         {"isQuest", true},
         {"questId", 0},
         {"typeId", static_cast<int>(head.kind)},
         {"rewardId", head.id}},
        [this](const platform::FunctionResult& answer) { OnAnswer(answer.result); },
        [this](const platform::BackendError& error) {
            PlayFabController::PFC->SendErrorToDiscord(
                "Process Quest Error: \n" + FormatFunctionError(error), "Buffered Rewards");
            // Without a connection nothing is wrong with the entry.
            OnFailure(error.code != "ServiceUnavailable");
        });
}

void ProcessBufferedRewards::OnFailure(bool counts) {
    // Taken before retries goes up, so that the first failure waits 1 << 0 = 1 second. A failure
    // that does not count leaves retries alone and repeats the same pause.
    const int pause = firstPause << retries;
    if (counts && ++retries >= attemptsPerEntry) {
        // The level must be worked out before the erase, while the entry is still the head; at the
        // next start the player's level may be another one.
        setAside.push_back({rewardsToProcess.front().chest, LevelOfHead()});
        rewardsToProcess.erase(rewardsToProcess.begin());
        SaveQueue();
        retries = 0;
        // No pause here: the next entry starts afresh at the next Update.
        processing = false;
    } else {
        After(pause, [this] { processing = false; });
    }
}

void ProcessBufferedRewards::OnAnswer(const engine::Json& answer) {
    const auto result = engine::TryFromJson<ProcessBufferedResult>(answer);
    // An answer that cannot be read, or that has another status, counts as a failed attempt.
    if (result && result->Status == "Success") {
        rewardsToProcess.erase(rewardsToProcess.begin());
        retries = 0;
        processing = false;
        SaveQueue();
        // Unreadable text is taken as no failed lines. The entry itself has already left the
        // queue, so these lines are retried apart from it.
        const RewardLines failed = ParseRewardLines(result->Failed).value_or(RewardLines{});
        if (!failed.empty()) {
            PlayFabController::PFC->RetryFailedContainerProcess(failed);
        }
    } else {
        OnFailure(true);
    }
    PlayFabController::PFC->GetPlayerInventory();
}

} // namespace game
