#include "game/factory/trains/TrainDoor.h"

#include "game/backend/PlayFabController.h"
#include "game/core/Inventory.h"
#include "game/factory/Factory.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainGoodsPurchasePopup.h"
#include "game/shell/AudioPlayer.h"

namespace game {

TrainDoor::TrainDoor() {
    LoadBtn.Clicked.Subscribe(this, &TrainDoor::OnLoadGoods);
}

void TrainDoor::SetRequiredGoods(const TrainRequiredGoodsSaveData& required) {
    StopFollowing();
    RequiredGoods = required;
    TargetStorage = Factory::FactoryPage->Storage.Find(required.Goods.GoodsID);
    if (!TargetStorage) {
        engine::LogError(
            fmt::format("A train asks for the unknown good {}", required.Goods.GoodsID));
        RequiredGoods->IsLoaded = true;
    }
    ProcessRequiredGoods();
}

void TrainDoor::ProcessRequiredGoods() {
    TrainDoorClosed.SetActive(IsGoodsLoaded());
    RequiredGoodUIRoot.SetActive(!IsGoodsLoaded());
    ReadyToLoad = false;
    if (IsGoodsLoaded()) {
        return;
    }
    GoodsQuantityTxt.SetText(fmt::format("x{}", RequiredGoods->Goods.GoodsRequiredQantity));
    GoodsIcon.SetSprite(FactoryCommon::IconOf(RequiredGoods->Goods.GoodsID));
    SetBtn();
    TargetStorage->OnStorageChanged.Subscribe(this, [this](int, int) { SetBtn(); });
    engine::Find<Inventory>()->DiamondsBalanceChanged.Subscribe(this, &TrainDoor::SetBtn);
}

void TrainDoor::StopFollowing() {
    if (TargetStorage) {
        TargetStorage->OnStorageChanged.Unsubscribe(engine::Owner(this));
        engine::Find<Inventory>()->DiamondsBalanceChanged.Unsubscribe(engine::Owner(this));
    }
}

std::optional<int> TrainDoor::PricePerUnit() const {
    const auto* item = PlayFabController::PFC->FindCatalogItem(TargetStorage->Goods.CatalogID);
    return item ? item->Price("DM") : std::nullopt;
}

void TrainDoor::SetBtn() {
    const int quantity = RequiredGoods->Goods.GoodsRequiredQantity;
    const int missing = quantity - TargetStorage->Inventory();
    ReadyToLoad = missing <= 0;
    const auto unitPrice = ReadyToLoad ? std::nullopt : PricePerUnit();
    const int price = unitPrice.value_or(0) * missing;
    const bool possible = ReadyToLoad || (unitPrice && FactoryCommon::Diamonds() >= price);
    const char* color = possible ? "white" : "red";

    LoadBtn.SetText(unitPrice ? fmt::format("<sprite=1><color={}>{}</color>", color, price)
                              : fmt::format("<color={}>x{}</color>", color, quantity));
    FactoryCommon::SetAffordable(LoadBtn, possible);
    LoadBtn.SetTrait("ready", engine::Trait(ReadyToLoad));
    ReadinessChanged.Raise();
}

void TrainDoor::OnLoadGoods() {
    const int quantity = RequiredGoods->Goods.GoodsRequiredQantity;
    if (TargetStorage->Inventory() >= quantity) {
        TargetStorage->SetInventory(TargetStorage->Inventory() - quantity);
        Close();
    } else if (const auto unitPrice = PricePerUnit()) {
        engine::Find<TrainGoodsPurchasePopup>()->Show(*this, *TargetStorage, quantity, *unitPrice);
    }
}

void TrainDoor::Close() {
    StopFollowing();
    RequiredGoods->IsLoaded = true;
    ProcessRequiredGoods();
    AudioPlayer::ConstructionFX();
    ReadinessChanged.Raise();
    Loaded.Raise();
}

} // namespace game
