#pragma once

#include "game/factory/FactoryWindow.h"
#include "game/factory/storage/FactoryGoodsInfoPanel.h"

namespace game {

class FactoryLane;

/// Lets the player choose what a lane makes.
class FactorySwapPopup : public FactoryWindow {
public:
    FactorySwapPopup();

    void Show(FactoryLane& lane);
    /// Null for a good that is not listed.
    engine::Node* ButtonOf(int goodsId) const;

    const FactoryGoods* CurrentSelected = nullptr;
    ui::Button& SelectBtn = Add<ui::Button>("SelectBtn");

private:
    void AddButton(const FactoryGoods& goods);
    void OnSelect(const FactoryGoods& goods);
    void ShowSelection();
    void OnConfirm();

    FactoryLane* TargetLane = nullptr;

    ui::Text& TitleText = Add<ui::Text>("TitleText");
    engine::Node& GoodsSelectBtns = Add("goods");
    engine::Node& NoneSelectedInfoPanel = Add("NoneSelectedInfoPanel");
    FactoryGoodsInfoPanel& InfoPanel = Add<FactoryGoodsInfoPanel>("InfoPanel");
};

} // namespace game
