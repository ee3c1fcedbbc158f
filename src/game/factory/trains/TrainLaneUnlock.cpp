/*
 * Runs the locked screen of a lane and its purchase. SetLockedState fills the screen and starts a
 * check that follows the player's means each second; a confirmed payment leads to Unlock, which
 * stops that check, pulls the train in and reports the lane as unlocked.
 */
#include "game/core/MoneyFormat.h"
#include "game/core/ResourceRef.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainLane.h"
#include "game/factory/trains/TrainLaneHost.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {

void TrainLane::SetLockedState() {
    const auto price = IsChainUpgradeLane() ? std::nullopt : host.UnlockPrice(ID);
    screens.UnlockBtn.SetActive(price.has_value());
    if (IsChainUpgradeLane()) {
        screens.UnlcokRequirementTxt.SetText(platform::Translate("Depot Lane Locked"));
    }
    if (!price) {
        return;
    }
    const std::string icon = FactoryCommon::InlineIconOf(price->ID);
    const auto* row = FindRow(ResourceRef::Instance().Resources, &ResourceInfo::ID, price->ID);
    screens.UnlcokRequirementTxt.SetText(platform::Translate(
        "Depot Collect Required",
        {{"resource", icon.empty() && row ? platform::Translate(row->DisplayName) : icon}}));
    // An empty caption defeats the early return in CheckUnlockBtn, so the price is written even if
    // the button's state is unchanged.
    screens.UnlockBtn.SetText("");
    CheckUnlockBtn();
    CheckUnlockBtnStatus = Every(1, [this] { CheckUnlockBtn(); });
}

void TrainLane::CheckUnlockBtn() {
    const auto price = host.UnlockPrice(ID);
    if (!price) {
        return;
    }
    const bool enable = host.CanPay(*price);
    if (enable == screens.UnlockBtn.IsInteractable() && !screens.UnlockBtn.GetText().empty()) {
        return;
    }
    screens.UnlockBtn.SetInteractable(enable);
    screens.UnlockBtn.SetText(fmt::format(
        "<color={}>{}<br>{}{}</color>", enable ? "white" : "red", ScriptLocalization::UNLOCK(),
        MoneyFormat::FormatNumber(price->Amount()), FactoryCommon::InlineIconOf(price->ID)));
    OnCTANumberChanged.Raise();
}

void TrainLane::OnUnlockConfirm() {
    const auto price = host.UnlockPrice(ID);
    // Pay comes last, so nothing is charged once the lane has left Locked or has no price.
    if (status == TrainStatus::Locked && price && host.Pay(*price)) {
        Unlock();
    }
}

void TrainLane::Unlock() {
    CheckUnlockBtnStatus.Stop();
    PullIn();
    // Must follow PullIn, since it reports whatever status the lane has by now.
    SetGlobalVariableStatus();
}

void TrainLane::SetGlobalVariableStatus() const {
    host.NoteUnlocked(ID, status != TrainStatus::Locked);
}

} // namespace game
