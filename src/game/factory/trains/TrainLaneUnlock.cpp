#include "game/core/MoneyFormat.h"
#include "game/core/ResourceRef.h"
#include "game/core/TextCase.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainLane.h"
#include "game/factory/trains/TrainTables.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {
namespace {

using FactoryCommon::Save;
using MagnorClasses::PlayerSave;

constexpr std::pair<std::string_view, Observed<double> PlayerSave::*> resources[] = {
    {"BudsUnits", &PlayerSave::ResourceAUnits},
    {"ExtractsUnits", &PlayerSave::ResourceBUnits},
    {"MunchiesUnits", &PlayerSave::ResourceCUnits}};

const TrainUnlockCost* PriceOf(int laneId) {
    const auto* info = FindRow(trainSettings->TrainUnlockCosts, &TrainUnlockInfo::ID, laneId);
    return info ? &info->Cost : nullptr;
}

/// The balance that the price is taken from, if it covers the price.
Observed<double>* BalanceCovering(const TrainUnlockCost& price) {
    for (const auto& [dataName, balance] : resources) {
        if (dataName == price.DataName && Save().*balance >= price.Amount()) {
            return &(Save().*balance);
        }
    }
    return nullptr;
}

} // namespace

void TrainLane::SetLockedState() {
    const TrainUnlockCost* price = IsChainUpgradeLane() ? nullptr : PriceOf(ID);
    screens.UnlockBtn.SetActive(price != nullptr);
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
    screens.UnlockBtn.SetText("");
    CheckUnlockBtn();
    CheckUnlockBtnStatus = Every(1, [this] { CheckUnlockBtn(); });
}

void TrainLane::CheckUnlockBtn() {
    const TrainUnlockCost& price = *PriceOf(ID);
    const bool enable = BalanceCovering(price) != nullptr;
    if (enable == screens.UnlockBtn.IsInteractable() && !screens.UnlockBtn.GetText().empty()) {
        return;
    }
    screens.UnlockBtn.SetInteractable(enable);
    screens.UnlockBtn.SetText(fmt::format(
        "<color={}>{}<br>{}{}</color>", enable ? "white" : "red", ScriptLocalization::UNLOCK(),
        MoneyFormat::FormatNumber(price.Amount()), FactoryCommon::InlineIconOf(price.ID)));
    OnCTANumberChanged.Raise();
}

void TrainLane::OnUnlockConfirm() {
    const TrainUnlockCost& price = *PriceOf(ID);
    if (Observed<double>* balance = BalanceCovering(price)) {
        *balance -= price.Amount();
        Unlock();
    }
}

void TrainLane::Unlock() {
    CheckUnlockBtnStatus.Stop();
    PullIn();
    SetGlobalVariableStatus();
}

/// Quests read these flags.
void TrainLane::SetGlobalVariableStatus() const {
    constexpr std::array flags{&PlayerSave::Train1Unlocked, &PlayerSave::Train2Unlocked,
                               &PlayerSave::Train3Unlocked};
    if (ID <= std::ssize(flags)) {
        Save().*flags[ID - 1] = status != TrainStatus::Locked;
    }
}

} // namespace game
