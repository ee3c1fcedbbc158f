/*
 * Talks to the server about quest chests in two stages. The builder asks for a chest's contents
 * before it is collected, reports the outcome to the caller and has the quest handler read the
 * contents again. The processor keeps a queue of collected chests and asks the server to grant
 * them, head first and one call at a time. Its queue is mirrored as JSON in the event save, and
 * nothing is sent until `Restore` has merged the stored copy. From then on `Update` drives the
 * sending, while the callbacks of `Attempt` settle each entry.
 */
#include "game/event/features/quests/EventQuestRewards.h"

#include "engine/Json.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventWorkers.h"
#include "game/event/features/quests/EventQuestHandler.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

constexpr int mostAttempts = 6;
constexpr int questTypeId = 2;
constexpr const char* queueKey = "ProcessingQuestRewards";

// "Epic" becomes "epic_chest". The cast to unsigned char is needed because `std::tolower` is
// undefined for negative values, which a plain char can hold.
std::string ChestType(std::string reward) {
    std::ranges::transform(reward, reward.begin(), [](char letter) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    });
    return reward + "_chest";
}

EventPlayerSave& Save() {
    return *EventGameHandler::eGameHandler->eventPlayerSave;
}

} // namespace

void EventBuildBufferedRewards::CloudBuildBufferedReward(const EventQuests::EventQuestData& quest,
                                                         engine::Owner owner, Callback callback) {
    const EventGameHandler& root = *EventGameHandler::eGameHandler;
    const EventPlayerSave& save = *root.eventPlayerSave;
    const engine::Json argument{
        {"playerLevel", quest.Level},
        {"isQuest", true},
        {"questId", quest.Id},
        {"type", ChestType(quest.Reward)},
        {"isFreeChest", false},
        {"freeChestId", quest.Id},
        {"factoryUnlocked", save.ResourceBUnlocked},
        {"bakeryUnlocked", save.ResourceCUnlocked},
        {"resourceA", 10},
        {"resourceB", 10},
        {"resourceC", 10},
        {"wps", root.eWorkers ? root.eWorkers->totalWPS : 1.0},
        {"eventName", engine::World::Current().ActiveSceneName()},
    };
    // The answer may arrive after the asking card has gone, so the callback runs only while its
    // owner is alive.
    const auto answer = [owner, callback](bool success) {
        if (owner.IsAlive()) {
            callback(success);
        }
    };
    PlayFabController::PFC->CallFunction(
        this, "RetrieveEventContainerContents", argument,
        [answer](const platform::FunctionResult& result) {
            const engine::Json& status =
                result.result.is_object() && result.result.contains("Status")
                    ? result.result["Status"]
                    : engine::Json();
            // Any other answer reports false too, so that the card can ask again.
            answer(status.is_string() &&
                   status.get<std::string>().find("Success") != std::string::npos);
            // Runs after an unsuccessful status too, and after the callback, so the card hears the
            // outcome before the contents are read again.
            if (EventQuestHandler::eQuestHandler) {
                EventQuestHandler::eQuestHandler->ReadQuestRewards();
            }
        },
        [answer](const platform::BackendError& error) {
            engine::Log("Quest GetQuestRewards error, retrying.");
            PlayFabController::PFC->SendErrorToDiscord(FormatFunctionError(error),
                                                       "Event Rewards Buffer");
            answer(false);
        });
}

void EventProcessBufferedRewards::Start() {
    StartRoutine(Restore());
}

/// The stored queue is taken back once the event save is loaded; until then nothing is sent, so
/// that no write of the queue can lose what an earlier run left.
engine::Routine EventProcessBufferedRewards::Restore() {
    while (!EventGameHandler::eGameHandler->loadingComplete) {
        co_await engine::NextFrame{};
    }
    std::vector<std::pair<int, int>> stored;
    const auto& variables = Save().RuntimeVariables;
    const auto found = variables.find(queueKey);
    if (found != variables.end()) {
        // The text is an array of one-key objects: [{"3": 7}] stands for level 3, quest 7. If an
        // entry cannot be read, the ones before it are still kept.
        try {
            for (const auto& entry : engine::ParseJson(found->second)) {
                for (const auto& [level, id] : entry.items()) {
                    stored.emplace_back(std::stoi(level), id.get<int>());
                }
            }
        } catch (const std::exception& error) {
            engine::LogError(std::string("ProcessingQuestRewards: ") + error.what());
        }
    }
    // Stored entries go in front of those appended while the save was loading, so the older grants
    // are sent first.
    questRewardsToProcess.insert(questRewardsToProcess.begin(), stored.begin(), stored.end());
    restored = true;
}

void EventProcessBufferedRewards::Append(int questLevel, int questId) {
    questRewardsToProcess.emplace_back(questLevel, questId);
    // Kept at once, so that the save written with the collected state holds the grant too.
    if (restored) {
        Store();
    }
}

void EventProcessBufferedRewards::Store() {
    engine::Json queue = engine::Json::array();
    for (const auto& [level, id] : questRewardsToProcess) {
        // The level becomes a string because JSON object keys must be text; `Restore` turns it
        // back with `std::stoi`.
        queue.push_back({{std::to_string(level), id}});
    }
    Save().RuntimeVariables[queueKey] = engine::DumpJson(queue);
}

void EventProcessBufferedRewards::Update() {
    // `processing` keeps a second call from starting before the first is answered.
    if (!restored || questRewardsToProcess.empty() || processing) {
        return;
    }
    // Values of `retries` from 0 to 5 each allow a call, which makes six attempts. At 6 the head
    // is dropped and the count starts again for the next entry.
    if (retries < mostAttempts) {
        Attempt();
        return;
    }
    // Given up for this run; the stored copy brings it back at the next start.
    questRewardsToProcess.erase(questRewardsToProcess.begin());
    retries = 0;
}

void EventProcessBufferedRewards::Attempt() {
    Store();
    processing = true;
    const auto [level, id] = questRewardsToProcess.front();
    // "playerLevel" is the level at the time of sending, while "questLevel" is the one the entry
    // was queued with.
    const engine::Json argument{{"playerLevel", Save().PlayerLevel},
                                {"isQuest", true},
                                {"typeId", questTypeId},
                                {"questLevel", level},
                                {"questId", id}};
    PlayFabController::PFC->CallFunction(
        this, "ProcessEventBufferedRewards", argument,
        [this, level, id](const platform::FunctionResult& result) {
            // Cleared on every answer, here and in the error callback; otherwise `Update` would
            // not send anything again.
            processing = false;
            const engine::Json& answer = result.result;
            // A missing "Status" reads as null, which does not equal 1, so it counts as a failed
            // attempt.
            if (!(answer.is_object() && answer.value("Status", engine::Json()) == 1)) {
                ++retries;
                return;
            }
            // Removed by value and not by position, so that the entry this call was made for is
            // the one that goes, even if the queue has changed since.
            const auto head = std::ranges::find(questRewardsToProcess, std::pair{level, id});
            if (head != questRewardsToProcess.end()) {
                questRewardsToProcess.erase(head);
            }
            retries = 0;
            Store();
            if (EventGameHandler::eGameHandler->eInventory) {
                EventGameHandler::eGameHandler->eInventory->RefreshInventory();
            }
        },
        [this](const platform::BackendError& error) {
            PlayFabController::PFC->SendErrorToDiscord(
                "Process Quest Error: \n" + FormatFunctionError(error), "Event Rewards Buffer");
            // The entry stays at the head, so the next `Update` tries it again until the attempts
            // run out.
            processing = false;
            ++retries;
        });
}

} // namespace game
