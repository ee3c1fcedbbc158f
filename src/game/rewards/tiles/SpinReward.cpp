/*
 * Hands over a wheel prize on a tap, by one of three ways. A chest is unlocked and collected at
 * once, a server prize is collected when the CollectReward call succeeds, and any other kind is
 * collected directly. All of them end in Collect, which tells the listeners, runs the grant table
 * and destroys the tile.
 */
#include "game/rewards/tiles/SpinReward.h"

#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/core/ResourceRef.h"
#include "game/core/TextCase.h"
#include "game/rewards/tiles/GrantTable.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/StaticCounters.h"

namespace game {
namespace {

constexpr std::string_view chestPrizes[]{"CommonChest", "UncommonChest", "EpicChest", "epic_chest",
                                         "blueprints_chest"};
constexpr std::string_view serverPrizes[]{"cash",
                                          "diamonds",
                                          "timeTravel15m",
                                          "greenhouseBlueprints",
                                          "factoryBlueprints",
                                          "bakeryBlueprints"};

} // namespace

void SpinReward::Start() {
    AudioPlayer::RandomCardFX();
    if (!ResourceRef::FindBusinessResourceInfo(rewardType)) {
        // If this leaves the sprite empty, SetReward falls back to the registry's picture.
        rewardIcon.SetSprite(ResourceRef::IconOf(rewardName));
    }
    SetReward(LowerCase(rarity));
}

void SpinReward::onClick() {
    PlayTapSounds();
    if (std::ranges::count(chestPrizes, rewardType) > 0) {
        PlayFabController::PFC->DebugContainerUnlock(rewardType);
    } else if (std::ranges::count(serverPrizes, rewardType) > 0) {
        // The button stays off until the server answers, so a second tap can't send the same prize
        // again.
        button.SetInteractable(false);
        PlayFabController::PFC->CallFunction(
            this, "CollectReward",
            {{"type", rewardType}, {"quantity", engine::ToInt(quantity)}, {"receiptId", receiptId}},
            [this](const platform::FunctionResult&) {
                PlayFabController::PFC->GetPlayerInventory();
                Collect();
            },
            [this](const platform::BackendError& error) {
                PlayFabController::PFC->SendErrorToDiscord(FormatApiError(error), "CollectReward");
                // The tile keeps its receiptId, so another try sends the same receipt as the
                // first.
                button.SetInteractable(true);
            });
        return;
    }
    Collect();
}

void SpinReward::Collect() {
    // The wheel strikes the prize from its saved list on this event, so it is raised while the
    // tile still exists.
    Collected.Raise();
    RunGrantTable(rewardType, quantity);
    if (rewardType == "Cash") {
        AddToStaticCounter("CashCollected", quantity);
    }
    DestroyImmediate();
}

} // namespace game
