/*
 * Chooses between the factory page and its lock page, opens the factory, and adds up the number on
 * its badge. ResourceDUnlocked in the save is the mark of an opened factory that Show, the unlock
 * check and the count go by. The count sums the CTANumber that each lane holds, so the lanes have
 * to be rechecked before it is right.
 */
#include "game/backend/PlayFabController.h"
#include "game/core/MoneyFormat.h"
#include "game/factory/Factory.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/FactoryTables.h"
#include "game/factory/FactoryTutorial.h"
#include "game/factory/lanes/FactoryLane.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"

namespace game {

using FactoryCommon::Save;

void Factory::Show() {
    // Accounts that are older than the unlock step keep their factory.
    if (PlayFabController::PFC->CreationDate < engine::DateTime::FromCivil(2023, 2, 22)) {
        Save().ResourceDUnlocked = true;
    }
    // The level counts even with the flag set: an old account at level 6 gets the flag above and
    // still sees the lock page.
    const bool isOpen = Save().PlayerLevel >= factoryPageLevel && Save().ResourceDUnlocked;
    RootCanvas.SetEnabled(isOpen);
    FactoryLockCanvas.SetEnabled(!isOpen);
    if (isOpen) {
        RefreshCostUI();
    } else {
        lockedTill7Text.SetText(
            fmt::format("{} {}", ScriptLocalization::Available_on_level(), factoryPageLevel));
        RefreshLockPage();
    }
    FactoryOpened.Raise();
}

void Factory::Hide() {
    RootCanvas.SetEnabled(false);
    FactoryLockCanvas.SetEnabled(false);
}

double Factory::GetFactoryUnlockCost() {
    // Takes the good's plain cost, without any lane's upgrades: digits of 2.5 and a power of 3 ask
    // for 2500 buds.
    const FactoryGoods* goods = factoryGoods->Find(firstFinishedGood);
    return goods && !goods->Costs.empty() ? goods->Costs.front().Amount() : 0;
}

void Factory::RefreshLockPage() {
    const double buds = Save().ResourceAUnits;
    const double cost = GetFactoryUnlockCost();
    const bool canUnlock = buds >= cost && Save().PlayerLevel >= factoryPageLevel;
    factoryLockedProgresstext.SetText(MoneyFormat::FormatNumber(buds) + " / " +
                                      MoneyFormat::FormatNumber(cost));
    factoryLockedProgressSlider.SetValue(static_cast<float>(std::min(buds / cost, 1.0)));
    factoryLockedUnlockButton.SetInteractable(canUnlock);
    lockedTill7Text.SetActive(!canUnlock);
}

void Factory::FactoryUnlockCheck() {
    const bool hasLevel = Save().PlayerLevel >= factoryLaneUpgrades->FactoryUnlockLv;
    // Nothing here takes the flag back, so the notice stays even if the buds fall below the cost
    // again.
    if (hasLevel && Save().ResourceAUnits >= GetFactoryUnlockCost()) {
        factoryUnlockAvailable = true;
    }
    FactoryButton->SetTrait("locked", engine::Trait(!hasLevel || !Save().ResourceDUnlocked));
    InitCTANumber();
}

/// The buds only have to be held; nothing is spent.
void Factory::OnFactoryUnlockButton() {
    Save().ResourceDUnlocked = true;
    RootCanvas.SetEnabled(true);
    FactoryLockCanvas.SetEnabled(false);
    // Has to follow the saved flag, which it reads to take the lock off the button and to drop the
    // waiting unlock from the badge.
    FactoryUnlockCheck();
    AudioPlayer::HolyFX();
    engine::Find<FactoryTutorial>()->Begin();
}

void Factory::InitCTANumber() {
    for (FactoryLane* lane : ProductionLanes) {
        // True keeps the lanes from raising their event; the sum is taken once, after the last
        // lane is up to date.
        lane->CheckCTANumber(true);
    }
    CheckCTANumber();
}

void Factory::CheckCTANumber() {
    int count = factoryUnlockAvailable && !Save().ResourceDUnlocked ? 1 : 0;
    for (const FactoryLane* lane : ProductionLanes) {
        count += lane->CTANumber;
    }
    FactoryCommon::ShowCount(*CTANumberTxt, count);
}

} // namespace game
