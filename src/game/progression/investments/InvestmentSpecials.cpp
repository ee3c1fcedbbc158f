// The Diamond Mine and the card industry.
#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/cards/CardHandler.h"
#include "game/core/GameHandler.h"
#include "game/progression/investments/Investment.h"
#include "game/progression/investments/InvestmentFace.h"
#include "game/progression/investments/InvestmentsHandler.h"
#include "game/rewards/tiles/CloudCardReward.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {
namespace {

// Keeps the pending drop as JSON in the save's variables. "{}" stands for no drop, since Usable
// rejects an empty reward type.
constexpr const char* dropKey = "CardIndustryDrop";
constexpr const char* notificationKey = "CardIndustryNotification";
// The pause before either of the two card industry calls is sent again after a failure.
constexpr double retrySeconds = 3;

// Returns a reference, so writing through it changes the save record itself.
auto& Variables() {
    return GameHandler::GH->PlayerSave->RuntimeVariables;
}

// The quantity is held as text. Text that is no number becomes 0, which Usable turns away.
int QuantityOf(const DisplayRewardModel& drop) {
    return engine::ParseInt(drop.quantity).value_or(0);
}

// Lets a drop through only with a reward type and a quantity above 0, whether it comes from the
// save or from the server. Everything else becomes empty, so the rest of the code needs to test
// only for presence.
std::optional<DisplayRewardModel> Usable(std::optional<DisplayRewardModel> drop) {
    return drop && !drop->rewardType.empty() && QuantityOf(*drop) > 0 ? drop : std::nullopt;
}

// The families are tried in a fixed order and the first match wins; an id of no known family gives
// an empty text.
std::string FamilyText(const std::string& cardId) {
    if (CardHandler::IsCardGlobal(cardId)) {
        return "<color=#FFD040>" + ScriptLocalization::Global_Upgrade();
    }
    if (CardHandler::IsCardBuilding(cardId)) {
        return "<color=#ED89FB>" + ScriptLocalization::Building_Upgrade();
    }
    if (CardHandler::IsCardInvestment(cardId)) {
        return "<color=#99EC36>" + ScriptLocalization::Investment_Upgrade();
    }
    return CardHandler::IsCardProduction(cardId)
               ? "<color=#00B8FF>" + ScriptLocalization::Production_Upgrade()
               : "";
}

} // namespace

// Each call counts as one second of the mine's time, so it has to run once per second. While time
// is left the mine produces like a passive investment. Afterwards it stays owned until its
// diamonds have been collected.
void Investment::DiamondMinePostManager() {
    // Buying the mine again moves its expiry.
    if (const auto* item = FindItem(); item && item->expiration != knownExpiry) {
        knownExpiry = item->expiration;
        rmTimeLeft = knownExpiry ? (*knownExpiry - GameHandler::GH->timeNowUTC).TotalSeconds() : 0;
    }
    rmTimeLeft -= 1;
    if (rmTimeLeft > 0) {
        PostPurchaseManagerPassive();
        if (IsFull()) {
            // A full mine is set to its exact total instead of trusting the running sum: 24 ticks
            // of 2 diamonds make 48.
            InvestmentState.ToCollect = InvestmentData.MaxTicks * InvestmentData.RMPerTick;
        }
    } else if (rmTimeLeft < 0 && InvestmentState.ToCollect == 0) {
        // This step must precede GetState, because InvestmentRules::Evaluate leaves a mine that is
        // still owned untouched and it could not be offered again.
        InvestmentState.State = InvestmentRules::unavailable;
        GetState();
    }
}

void Investment::ShowDiamondMine() {
    // Zero still counts as running, matching DiamondMinePostManager, which ends the mine only
    // below zero. ShowTickTimer stops below zero too, so the timer text cleared here is not
    // written again.
    if (rmTimeLeft >= 0) {
        face->remainingText.SetText(platform::Translate(
            "Time Remaining Below",
            {{"time", FormatTimeLeftText(static_cast<float>(rmTimeLeft), false)}}));
        return;
    }
    face->remainingText.SetText(ScriptLocalization::EXPIRED());
    face->timerText.SetText("");
    face->tickBar.SetValue(0);
}

void Investment::CheckCardIndustryReward() {
    // The notification is on until the player turns it off. OnNotificationToggle ignores presses
    // until this key exists.
    if (!Variables().contains(notificationKey)) {
        Variables()[notificationKey] = "true";
    }
    if (!cardIndustryReward) {
        // A drop stored earlier is taken up again before the server is asked for one.
        cardIndustryReward = Usable(
            engine::TryFromJsonText<DisplayRewardModel>(Variables().value_or(dropKey, "{}")));
    }
    // The waiting flag keeps repeated checks from sending a second request while one is under way.
    if (!cardIndustryReward && !waitingForCardIndustryReward) {
        GetCardIndustryDrop();
    }
}

void Investment::GetCardIndustryDrop() {
    waitingForCardIndustryReward = true;
    const auto answered = [this](const platform::FunctionResult& answer) {
        cardIndustryReward = Usable(engine::TryFromJson<DisplayRewardModel>(answer.result));
        if (cardIndustryReward) {
            // Stored along with the copy in memory, so that CheckCardIndustryReward can restore
            // the same drop from the save.
            Variables()[dropKey] = engine::ToJsonText(*cardIndustryReward);
            waitingForCardIndustryReward = false;
        }
    };
    // After a failure the request repeats every 3 seconds. The waiting flag stays up meanwhile, so
    // no second chain of attempts can start beside this one.
    PlayFabController::PFC->CallFunction(
        this, "GetCardIndustryDrop", nullptr, answered,
        [this](const auto&) { After(retrySeconds, [this] { GetCardIndustryDrop(); }); });
}

void Investment::CollectCardIndustry() {
    if (!cardIndustryReward) {
        return;
    }
    // Stays set through every retry and is lowered only when the server has answered, which keeps
    // the collect button disabled for the whole time.
    SetCollecting(true);
    const auto answered = [this](const platform::FunctionResult& answer) {
        if (answer.Succeeded()) {
            // Only a granted drop starts a new cycle. After a refusal the ticks stay as they are,
            // so the industry is still full when the next drop arrives.
            InvestmentState.CurrentProgress = 0;
            InvestmentState.Ticks = 0;
            isMaxed = false;
            AudioPlayer::RandomCardFX();
        }
        // The server refuses a drop that it has granted already; keeping that one would stop the
        // industry for good. One that it still owes, it names again.
        ForgetCardIndustryDrop();
        PlayFabController::PFC->GetPlayerInventory();
        SetCollecting(false);
    };
    // A failed call says nothing about the drop, so the drop is kept and the whole collection runs
    // again after the pause.
    PlayFabController::PFC->CallFunction(
        this, "ProcessCardIndustryDrop",
        {{"rewardType", cardIndustryReward->rewardType},
         {"quantity", QuantityOf(*cardIndustryReward)}},
        answered, [this](const auto&) { After(retrySeconds, [this] { CollectCardIndustry(); }); });
}

void Investment::ForgetCardIndustryDrop() {
    // The stored text and the copy in memory have to go together, or CheckCardIndustryReward would
    // read the old drop back in.
    Variables()[dropKey] = "{}";
    cardIndustryReward.reset();
    if (face) {
        // ShowCardIndustry adds a tile only to an empty panel, so a tile left here would go on
        // showing the old drop.
        face->cardFactoryContent.DestroyChildren();
    }
    engine::Find<InvestmentsHandler>()->RequestSave();
}

void Investment::OnNotificationToggle() {
    if (Variables().contains(notificationKey)) {
        std::string& wanted = Variables()[notificationKey];
        // Any value other than "true" switches to "true".
        wanted = wanted == "true" ? "false" : "true";
        AudioPlayer::standardClickFX();
        SetVisuals();
    }
}

void Investment::ShowCardIndustry() {
    face->notificationToggle.SetTrait(
        "checked", engine::Trait(Variables().value_or(notificationKey, "true") == "true"));
    face->perTickText.SetText(
        cardIndustryReward
            ? platform::Translate("Producing Family",
                                  {{"family", FamilyText(cardIndustryReward->rewardType)}})
            : ScriptLocalization::Producing_Upgrade_Cards());
    // Full ticks alone are not enough: until the drop is known there is nothing to show or to
    // collect.
    const bool isReady = IsFull() && cardIndustryReward;
    face->cardFactoryPanel.SetActive(isReady);
    face->cardCollectButton.SetInteractable(!collecting);
    // Built once per drop, as this method runs again with every redraw of the owned industry.
    if (isReady && face->cardFactoryContent.ChildCount() == 0) {
        auto& tile = face->cardFactoryContent.Add<CloudCardReward>("Drop");
        tile.Set(cardIndustryReward->rewardType, QuantityOf(*cardIndustryReward),
                 cardIndustryReward->rarity);
        tile.displayOnly = true;
    }
}

} // namespace game
