/*
 * Opens for one lane, looks up its price and, on confirmation, spends the diamonds, unlocks the
 * lane, saves the factory and reports the sale. Showing the popup sets the lane and price row that
 * the confirm handler later uses.
 */
#include "game/factory/lanes/FactoryLaneUnlockPopup.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GlobalVariables.h"
#include "game/factory/Factory.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/FactoryTables.h"
#include "game/factory/lanes/FactoryLane.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"

namespace game {

FactoryLaneUnlockPopup::FactoryLaneUnlockPopup()
    : FactoryWindow("LaneUnlockPopup", "Factory Lane Unlock", Sound::Both) {
    AddDiamondDisplay();
    ConfirmBtn.Clicked.Subscribe(this, &FactoryLaneUnlockPopup::OnUnlockConfirm);
}

void FactoryLaneUnlockPopup::Show(FactoryLane& lane) {
    if (!Open()) {
        return;
    }
    laneToUnlock = &lane;
    // The row may be missing; cost is then null and OnUnlockConfirm does nothing.
    cost = FindRow(factoryLaneUpgrades->LaneUnlockInfo, &FactoryLaneUnlockCost::ID, lane.ID);
    // Lane IDs count from zero, so lane 0 is shown as 1.
    SetTrait("number", lane.ID + 1);
    NotEnoughDiamonds.SetActive(false);
    if (cost) {
        ConfirmBtn.SetText(
            FactoryCommon::PriceCaption(ScriptLocalization::UNLOCK(), cost->DiamondsCost));
        FactoryCommon::SetAffordable(ConfirmBtn, FactoryCommon::Diamonds() >= cost->DiamondsCost);
    }
}

void FactoryLaneUnlockPopup::OnUnlockConfirm() {
    if (!cost) {
        return;
    }
    // The balance is read again at the click, since it may have changed after Show set the
    // button's look.
    if (FactoryCommon::Diamonds() < cost->DiamondsCost) {
        NotEnoughDiamonds.SetActive(true);
        // The shake ends at {0, 0}, so repeated refusals do not leave the button shifted.
        Animate()
            .Append(engine::MoveTo(ConfirmBtn, {-10, 0}, 0.06F))
            .Append(engine::MoveTo(ConfirmBtn, {10, 0}, 0.1F))
            .Append(engine::MoveTo(ConfirmBtn, {0, 0}, 0.06F));
        return;
    }
    auto& gateway = *PlayFabController::PFC;
    gateway.CloudSpendCurrency("diamonds", cost->DiamondsCost, "UnlockFactoryLane", false);
    laneToUnlock->SetStatus(FactoryLaneStatus::Unlocked);
    AudioPlayer::PurchaseFX();
    // Saved after SetStatus so that the stored data can include the unlocked lane.
    Factory::FactoryPage->SaveFactoryData();
    FactoryCommon::CountLaneUpgrade();
    gateway.SendPlayerEvent("Factory_lane_unlock_event",
                            {{"Player_Level", GlobalVariables::globalVariables()["QuestLevel"]},
                             {"Lane_ID", laneToUnlock->ID},
                             {"Diamonds", cost->DiamondsCost}});
    Hide();
}

} // namespace game
