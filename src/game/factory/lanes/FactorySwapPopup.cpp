/*
 * Lists the goods a lane could make instead of its present one and hands the chosen one to the
 * lane. Opening rebuilds the buttons and clears the choice; a click on an available good stores it
 * and fills the info panel, and confirming passes it on. Buttons are found again by catalog ID,
 * which is also their node name.
 */
#include "game/factory/lanes/FactorySwapPopup.h"

#include "game/factory/Factory.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/FactoryTables.h"
#include "game/factory/lanes/FactoryLane.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {
namespace {

bool IsAvailable(const FactoryGoods& goods) {
    return FactoryCommon::Save().PlayerLevel >= goods.UnlockLevel;
}

} // namespace

FactorySwapPopup::FactorySwapPopup()
    : FactoryWindow("SwapPopup", "Factory Swap Production", Sound::Both) {
    SelectBtn.Clicked.Subscribe(this, &FactorySwapPopup::OnConfirm);
}

void FactorySwapPopup::Show(FactoryLane& lane) {
    if (!Open()) {
        return;
    }
    TargetLane = &lane;
    TitleText.SetText(
        platform::Translate("Swap Production Title", {{"lane", std::to_string(lane.ID + 1)}}));
    CurrentSelected = nullptr;
    GoodsSelectBtns.DestroyChildren();
    // Two passes over the table put the available goods before the locked ones and keep the
    // table's order within each group.
    for (const bool available : {true, false}) {
        for (const FactoryGoods& goods : factoryGoods->GoodsInfos) {
            // Goods are compared by address, so TargetGoods must point into this same table to be
            // left out.
            if (IsAvailable(goods) == available && &goods != lane.TargetGoods) {
                AddButton(goods);
            }
        }
    }
    ShowSelection();
}

void FactorySwapPopup::AddButton(const FactoryGoods& goods) {
    auto& button = GoodsSelectBtns.Add<ui::Button>(goods.CatalogID);
    button.SetSprite(FactoryCommon::IconOf(goods.ID));
    button.SetText(
        IsAvailable(goods)
            ? platform::Translate(goods.Name)
            : fmt::format("{} {}", ScriptLocalization::Available_on_level(), goods.UnlockLevel));
    button.SetTrait("locked", engine::Trait(!IsAvailable(goods)));
    // The handler keeps a reference to the table's row, so the table must outlive the buttons.
    button.Clicked.Subscribe(this, [this, &goods] {
        OnSelect(goods);
        if (goods.ID == firstFinishedGood) {
            Factory::FactoryPage->hempFibreSelected = true;
        }
    });
}

engine::Node* FactorySwapPopup::ButtonOf(int goodsId) const {
    const FactoryGoods* goods = factoryGoods->Find(goodsId);
    return goods ? GoodsSelectBtns.FindChild(goods->CatalogID) : nullptr;
}

void FactorySwapPopup::OnSelect(const FactoryGoods& goods) {
    // A click on a locked good leaves the current choice as it is.
    if (IsAvailable(goods)) {
        AudioPlayer::standardClickFX();
        CurrentSelected = &goods;
        // The lookup is dereferenced directly because FactoryStorage::Init makes an entry for each
        // good in the table.
        InfoPanel.SetInfo(*Factory::FactoryPage->Storage.Find(goods.ID),
                          TargetLane->CalculateProductCosts(goods));
        ShowSelection();
    }
}

void FactorySwapPopup::ShowSelection() {
    NoneSelectedInfoPanel.SetActive(!CurrentSelected);
    InfoPanel.SetActive(CurrentSelected != nullptr);
    SelectBtn.SetInteractable(CurrentSelected != nullptr);
    const engine::Node* chosen = CurrentSelected ? ButtonOf(CurrentSelected->ID) : nullptr;
    for (ui::Button* button : GoodsSelectBtns.FindAll<ui::Button>()) {
        button->SetTrait("selected", engine::Trait(button == chosen));
    }
}

void FactorySwapPopup::OnConfirm() {
    // ShowSelection keeps SelectBtn disabled without a choice, so a good is set by the time this
    // runs.
    TargetLane->SetTargetGoods(CurrentSelected);
    Hide();
}

} // namespace game
