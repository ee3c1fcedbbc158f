/*
 * Runs the two storage windows: one lists the goods in a scroll list, the other sells the next
 * storage level. The upgrade window picks the row of the next level when it opens and keeps it in
 * `nextLv`, which both the labels and `Buy` go by. A purchase with diamonds and one reported by
 * `Inventory` meet in `OnConfirm`, which raises the level, saves the factory and closes the
 * window.
 */
#include "game/factory/storage/FactoryStoragePopup.h"

#include "game/backend/PlayFabController.h"
#include "game/core/Inventory.h"
#include "game/factory/Factory.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/FactoryTables.h"
#include "game/factory/storage/FactoryGoodsInfoPanel.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {

FactoryStoragePopup::FactoryStoragePopup()
    : FactoryWindow("StoragePopup", "Factory Storage", Sound::Both) {
    upgradeButton.Clicked.Subscribe(this, &FactoryStoragePopup::ShowUpgrade);
}

void FactoryStoragePopup::Show() {
    if (!Factory::FactoryPage->IsInitialized) {
        engine::LogError("Factory Page or Storage is not initialized!");
        return;
    }
    // The panels are made at the first opening and kept after that. The stocks must therefore be
    // in place already, which the check above ensures.
    if (Open() && InfoPanels.ChildCount() == 0) {
        for (FactoryGoodsStorage& stock : Factory::FactoryPage->Storage.Storage) {
            InfoPanels.Add<FactoryGoodsInfoPanel>(stock.Goods.CatalogID)
                .SetInfo(stock, stock.Goods.Costs);
        }
    }
}

void FactoryStoragePopup::ShowUpgrade() {
    HideSilently();
    engine::Find<FactoryStorageUpgradePopup>()->Show();
}

FactoryStorageUpgradePopup::FactoryStorageUpgradePopup()
    : FactoryWindow("StorageUpgradePopup", "Factory Storage Upgrade", Sound::Both) {
    AddDiamondDisplay();
    Lvs.SetSpriteSheet("levels");
    ConfirmBtn.Clicked.Subscribe(this, &FactoryStorageUpgradePopup::Buy);
}

void FactoryStorageUpgradePopup::OnCreate() {
    // `OnConfirm` works from the storage's own level and not from `nextLv`, so a purchase made
    // elsewhere counts even if this window was never opened.
    engine::Find<Inventory>()->FactoryStorageBought.Subscribe(
        this, &FactoryStorageUpgradePopup::OnConfirm);
}

void FactoryStorageUpgradePopup::Show() {
    if (!Open()) {
        return;
    }
    const FactoryStorage& storage = Factory::FactoryPage->Storage;
    // At level 4 this looks for the row of level 5. Null means that there is no further level, and
    // the rest of the method and `Buy` rely on that.
    nextLv = FindRow(factoryStorageUpgrades->StorageUpgrades, &FactoryStorageUpgrade::Level,
                     storage.Level() + 1);
    NotEnoughDiamonds.SetActive(false);
    ConfirmBtn.SetInteractable(nextLv != nullptr);
    if (nextLv) {
        Lvs.SetText(
            platform::Translate("Factory Level Step", {{"from", std::to_string(storage.Level())},
                                                       {"to", std::to_string(nextLv->Level)}}));
        ConfirmBtn.SetText(
            FactoryCommon::PriceCaption(ScriptLocalization::UPGRADE(), nextLv->DiamondsCost));
        // The balance can change while the window is open, so `Buy` compares it again.
        FactoryCommon::SetAffordable(ConfirmBtn, FactoryCommon::Diamonds() >= nextLv->DiamondsCost);
    } else {
        Lvs.SetText(platform::Translate("MAX LEVEL"));
        ConfirmBtn.SetText(platform::Translate("MAX LEVEL"));
    }
    SpawnPanels.DestroyChildren();
    // Without a next level the current row is listed instead, so the goods still appear. An empty
    // table leaves the list empty.
    if (const FactoryStorageUpgrade* shown = nextLv ? nextLv : storage.LevelRow()) {
        for (const GoodsStorageUpgrade& upgrade : shown->Upgrades) {
            AddPanel(upgrade);
        }
    }
}

void FactoryStorageUpgradePopup::AddPanel(const GoodsStorageUpgrade& upgrade) {
    const FactoryGoodsStorage* stock = Factory::FactoryPage->Storage.Find(upgrade.ID);
    // A row may name an id that has no stock; it gets no panel and the others still appear.
    if (!stock) {
        return;
    }
    engine::Node& panel = SpawnPanels.Add(stock->Goods.CatalogID);
    panel.Add<ui::Image>("GoodsIcon", FactoryCommon::IconOf(upgrade.ID));
    panel.Add<ui::Text>("GoodsName", platform::Translate(stock->Goods.Name));
    panel.Add<ui::Text>("StorageStatus", stock->StatusText());
    // The step starts from the stock's present capacity and ends at the row's: a stock of 10 under
    // a row of 15 shows 10 to 15.
    const std::string gain =
        platform::Translate("Storage Step", {{"from", std::to_string(stock->Capacity())},
                                             {"to", std::to_string(upgrade.Capacity)}});
    panel.Add<ui::Text>("StorageUpgradeInfo", gain).SetSpriteSheet("levels");
}

void FactoryStorageUpgradePopup::Buy() {
    Inventory& wallet = *engine::Find<Inventory>();
    if (!nextLv || !wallet.inventoryRetrieved) {
        return;
    }
    // An exact balance is enough: with a cost of 50, 50 diamonds buy the level and 49 bring up the
    // notice.
    if (wallet.Diamonds < nextLv->DiamondsCost) {
        NotEnoughDiamonds.SetActive(true);
        return;
    }
    PlayFabController::PFC->CloudSpendCurrency("diamonds", nextLv->DiamondsCost,
                                               "FactoryStorageUpgrade", false);
    wallet.RefreshInventory(true);
    OnConfirm();
}

void FactoryStorageUpgradePopup::OnConfirm() {
    Factory& factory = *Factory::FactoryPage;
    // Has to come before `SaveFactoryData`, so that the new level is the one saved.
    factory.Storage.SetLevel(factory.Storage.Level() + 1);
    AudioPlayer::PowerUpgradeFX();
    factory.SaveFactoryData();
    ++FactoryCommon::Save().UpgradesCollected;
    Hide();
}

} // namespace game
