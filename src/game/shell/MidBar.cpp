/*
 * Hands its three texts to the wallet and from then on only decides how they look: which are
 * locked and which one leads. Both follow the save and the open tab, and are worked out afresh on
 * every tab switch or unlock.
 */
#include "game/shell/MidBar.h"

#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/WalletDisplay.h"
#include "game/production/BusinessCanvasController.h"

namespace game {

void MidBar::OnCreate() {
    WalletDisplay& wallet = engine::Find<Inventory>()->display;
    wallet.resourceAText = resourceAText;
    wallet.resourceBText = resourceBText;
    wallet.resourceCText = resourceCText;

    BusinessCanvasController& tabs = *engine::Find<BusinessCanvasController>();
    for (engine::Event* event :
         {&tabs.TabSwitched, &tabs.OnResourceBUnlocked, &tabs.OnResourceCUnlocked}) {
        event->Subscribe(this, &MidBar::FollowTabs);
    }
    // The events report only later changes, so the first state is set here.
    FollowTabs();
}

void MidBar::FollowTabs() {
    const MagnorClasses::PlayerSave& save = *GameHandler::GH->PlayerSave;
    const std::string& tab = engine::Find<BusinessCanvasController>()->state;
    resourceBText.SetTrait("locked", engine::Trait(!save.ResourceBUnlocked));
    resourceCText.SetTrait("locked", engine::Trait(!save.ResourceCUnlocked));
    // A locked building leads with the resource that unlocks it.
    const int openBuilding = tab == "MunchiesOpen" ? 2 : tab == "ExtractsOpen" ? 1 : 0;
    const int lastUnlocked = save.ResourceCUnlocked ? 2 : save.ResourceBUnlocked ? 1 : 0;
    // With the tab "MunchiesOpen" and only the second resource unlocked, min(2, 1) lets the second
    // lead; with neither unlocked it is the first.
    SetTrait("leading", std::min(openBuilding, lastUnlocked));
}

} // namespace game
