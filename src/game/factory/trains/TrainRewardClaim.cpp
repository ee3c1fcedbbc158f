/*
 * Calls the server function "CollectReward" and reduces its answer to a yes or no for `settled`,
 * while `failed` is handed on to the call unchanged.
 */
#include "game/factory/trains/TrainRewardClaim.h"

#include "engine/Json.h"
#include "game/backend/PlayFabController.h"

namespace game {

void ClaimTrainReward(engine::Owner owner, const std::string& item, int quantity,
                      const std::string& receiptId, std::function<void(bool granted)> settled,
                      std::function<void(const platform::BackendError&)> failed) {
    PlayFabController::PFC->CallFunction(
        owner, "CollectReward", {{"type", item}, {"quantity", quantity}, {"receiptId", receiptId}},
        [settled = std::move(settled)](const platform::FunctionResult& answer) {
            // An answer can arrive and still be a refusal: that is reported first, and `settled`
            // then runs with false.
            if (!answer.Succeeded()) {
                PlayFabController::PFC->SendErrorToDiscord(
                    "CollectReward was refused: " + engine::ToJsonText(answer), "Trains");
            }
            settled(answer.Succeeded());
        },
        std::move(failed));
}

} // namespace game
