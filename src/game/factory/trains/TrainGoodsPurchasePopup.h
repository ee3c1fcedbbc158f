#pragma once

#include "engine/ui/Window.h"

namespace game {

class FactoryGoodsStorage;
class TrainDoor;

/// Sells the units that a door is short of, and loads the door once they are paid.
class TrainGoodsPurchasePopup : public ui::Window {
public:
    TrainGoodsPurchasePopup();

    void Show(TrainDoor& shortDoor, FactoryGoodsStorage& storage, int required, int unitPrice);
    /// Not while a purchase is under way.
    void Hide();

private:
    int Missing() const;
    void SetPurchaseAmount();
    void OnConfirmPurchase();
    /// `counted` is what the storage held when the price was set.
    void OnPurchaseAnswered(bool paid, int counted);

    TrainDoor* door = nullptr;
    FactoryGoodsStorage* TargetStorage = nullptr;
    int RequiredAmount = -1;
    int UnitPrice = 0;

    ui::Image& GoodsIcon = Add<ui::Image>("GoodsIcon");
    ui::Text& GoodsQuantityTxt = Add<ui::Text>("GoodsQuantityTxt");
    ui::Text& Description = Add<ui::Text>("Description");
    ui::Button& ConfirmBtn = Add<ui::Button>("ConfirmBtn");
    ui::Image& WaitingScreen = Add<ui::Image>("WaitingScreen");
};

} // namespace game
