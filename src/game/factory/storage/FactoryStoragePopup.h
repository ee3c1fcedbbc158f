#pragma once

#include "game/factory/FactoryRecords.h"
#include "game/factory/FactoryWindow.h"

namespace game {

/// Lists every good with its units and its capacity.
class FactoryStoragePopup : public FactoryWindow {
public:
    FactoryStoragePopup();

    void Show();

private:
    void ShowUpgrade();

    ui::ScrollView& InfoPanels = Add<ui::ScrollView>("InfoPanels");
    ui::Button& upgradeButton = Add<ui::Button>("upgradeButton");
};

/// Sells the next storage level, showing what each good gains by it.
class FactoryStorageUpgradePopup : public FactoryWindow {
public:
    FactoryStorageUpgradePopup();

    void Show();
    /// Raises the level; the diamonds or the storage card have been paid.
    void OnConfirm();

protected:
    void OnCreate() override;

private:
    void Buy();
    void AddPanel(const GoodsStorageUpgrade& upgrade);

    const FactoryStorageUpgrade* nextLv = nullptr;

    ui::Text& Lvs = Add<ui::Text>("Lvs");
    engine::Node& SpawnPanels = Add("SpawnPanels");
    ui::Button& ConfirmBtn = Add<ui::Button>("ConfirmBtn");
    ui::Text& NotEnoughDiamonds = Add<ui::Text>("NotEnoughDiamonds");
};

} // namespace game
