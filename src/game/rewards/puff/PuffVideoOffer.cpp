/*
 * Presents a drop that can be had for a video or, with the pass, for nothing. PresentVideoAd fills
 * the window once per offer, with a preview and the player's balance, while Update keeps the
 * buttons and the pass's remaining time current. The player's figures come through `host`, so the
 * same window can serve more than one game mode. Claiming is left to whoever subscribes to the
 * buttons.
 */
#include "game/rewards/puff/PuffVideoOffer.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/LocalName.h"
#include "game/core/MoneyFormat.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/RewardLook.h"
#include "game/rewards/puff/EngageReward.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

namespace game {

PuffVideoOffer::Host PuffVideoOffer::MainGame() {
    // These are functions rather than values, so each offer reads the level, time and balances as
    // they are when it needs them.
    return {
        .level = [] { return GameHandler::GH->PlayerSave->PlayerLevel; },
        .timePlayed = [] { return GameHandler::GH->totalTimePlayed; },
        .now = [] { return GameHandler::GH->timeNowUTC; },
        .balances =
            [] {
                const Inventory& wallet = *engine::Find<Inventory>();
                return std::vector<std::pair<const char*, double>>{
                    {"timeTravel1h", wallet.TimeTravelOf(1).units},
                    {"cash", wallet.Cash},
                    {"diamonds", wallet.Diamonds},
                    {"research", wallet.Research},
                    {"workers", engine::RoundHalfEven(GameHandler::GH->PlayerSave->WorkerUnits)}};
            },
    };
}

PuffVideoOffer::PuffVideoOffer(Host host)
    : Window("rewards/puff/PuffVideoOffer", ui::Layer::Popup), host(std::move(host)) {
    // The parameter of the same name has been moved from by now, so the member has to be named
    // through `this`.
    if (this->host.registered) {
        UIHandler::Register(*this, "Puff Video");
    }
    AddCloseButton([this] { CloseVideoAdConfirm(); });
}

void PuffVideoOffer::PresentVideoAd(const std::string& rewardType, double quantity) {
    PlayFabController& gateway = *PlayFabController::PFC;
    SetEnabled(true);
    gateway.PuffVideoEvent(host.level(), "Offered", rewardType, host.timePlayed());
    gateway.VideoEvent(host.level(), "Puff", "Offered", rewardType);

    rewardPanel.DestroyChildren();
    auto& preview = rewardPanel.Add<EngageReward>("preview");
    preview.Set(rewardType, engine::RoundHalfEven(quantity), "epic");
    preview.rewardName = LocalName(LootChest::GetRewardName(rewardType));
    // A tap on a live tile would credit the reward and report it as claimed, so the preview's
    // button is switched off.
    preview.button.SetInteractable(false);
    ShowOwned(rewardType);

    descriptionText.SetText(
        ScriptLocalization::Check_out_this_short_video_to_claim_puff_s_treasur());
    passPromotion.SetActive(false);
    if (!gateway.raroRozoZeduIsActive) {
        PromotionWanted.Raise();
    }
    // Sets the buttons for the pass at once instead of leaving the previous offer's state until
    // the next update.
    Update();
}

void PuffVideoOffer::ShowOwned(const std::string& rewardType) {
    ownedText.SetActive(false);
    for (const auto& [name, balance] : host.balances()) {
        // The balance's name may stand anywhere in the reward word, but its case must match:
        // "cash" finds the cash balance, "Cash" does not. If several names match, the last one is
        // shown; if none does, the text stays hidden.
        if (rewardType.find(name) != std::string::npos) {
            ownedText.SetActive(true);
            ownedText.SetText(MoneyFormat::FormatNumber(balance));
            ownedText.SetTrait("icon", RewardIcon(name, ""));
        }
    }
}

void PuffVideoOffer::Update() {
    if (!IsEnabled()) {
        return;
    }
    // The pass can be bought while the offer is open.
    const bool hasPass = PlayFabController::PFC->raroRozoZeduIsActive;
    videoAdWatchButton.SetActive(!hasPass);
    passClaimButton.SetActive(hasPass);
    if (hasPass) {
        const auto left = PlayFabController::PFC->raroRozoZeduExpiration - host.now();
        passPromotion.SetActive(false);
        // Replaces the invitation to watch a video that PresentVideoAd has set. The time left is
        // held at zero once the expiry has passed.
        descriptionText.SetText(platform::Translate(
            "Pass Active Expires",
            {{"time",
              FormatTimeLeftText(static_cast<float>(std::max(0.0, left.TotalSeconds())), false)}}));
    }
}

} // namespace game
