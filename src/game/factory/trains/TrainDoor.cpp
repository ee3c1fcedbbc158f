/*
 * Handles one required good of a train, from asking for it until the door closes. While the door
 * is open it follows the good's stock and the diamond balance, and `SetBtn` redraws the button
 * whenever either changes. A click takes the goods from stock or, if they fall short, offers them
 * for sale; `Close` ends the following and tells the listeners. `SetRequiredGoods` has to run
 * first, since the other methods read the requirement it stores.
 */
#include "game/factory/trains/TrainDoor.h"

#include "engine/Log.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainLaneHost.h"
#include "game/shell/AudioPlayer.h"

#include <fmt/format.h>

namespace game {

TrainDoor::TrainDoor(TrainLaneHost& host) : host(host) {
    LoadBtn.Clicked.Subscribe(this, &TrainDoor::OnLoadGoods);
}

void TrainDoor::SetRequiredGoods(const TrainRequiredGoodsSaveData& required) {
    // Ends the subscriptions for the previous good; otherwise its changes would go on redrawing
    // this door.
    StopFollowing();
    RequiredGoods = required;
    if (!host.KnowsGoods(required.Goods.GoodsID)) {
        engine::LogError(
            fmt::format("A train asks for the unknown good {}", required.Goods.GoodsID));
        // No stock could ever fill such a request, so the door counts as loaded from the start.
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
    const int goodsId = RequiredGoods->Goods.GoodsID;
    GoodsQuantityTxt.SetText(fmt::format("x{}", RequiredGoods->Goods.GoodsRequiredQantity));
    GoodsIcon.SetSprite(host.GoodsIcon(goodsId));
    // The events below report changes only, so the button needs this first drawing.
    SetBtn();
    followed = goodsId;
    host.FollowGoods(this, goodsId, [this] { SetBtn(); });
    host.DiamondsChanged().Subscribe(this, &TrainDoor::SetBtn);
}

void TrainDoor::StopFollowing() {
    if (followed) {
        // `followed` is emptied as its value is taken, so a second call does nothing.
        host.StopFollowingGoods(this, *std::exchange(followed, std::nullopt));
        host.DiamondsChanged().Unsubscribe(engine::Owner(this));
    }
}

std::optional<int> TrainDoor::PricePerUnit() const {
    return host.GoodsUnitPrice(RequiredGoods->Goods.GoodsID);
}

void TrainDoor::SetBtn() {
    const int quantity = RequiredGoods->Goods.GoodsRequiredQantity;
    const double held = host.GoodsHeld(RequiredGoods->Goods.GoodsID);
    ReadyToLoad = held >= quantity;
    // With 10 required and 7 held, 3 are missing; at 4 diamonds each the button shows 12, in white
    // from a balance of 12 upwards and in red below. A fraction held is cut off, so 7.6 also
    // leaves 3 missing. Without a unit price the button shows a red x10.
    const int missing = ReadyToLoad ? 0 : quantity - static_cast<int>(held);
    const auto unitPrice = ReadyToLoad ? std::nullopt : PricePerUnit();
    const int price = unitPrice.value_or(0) * missing;
    const bool possible = ReadyToLoad || (unitPrice && host.Diamonds() >= price);
    const char* color = possible ? "white" : "red";

    LoadBtn.SetText(unitPrice ? fmt::format("<sprite=1><color={}>{}</color>", color, price)
                              : fmt::format("<color={}>x{}</color>", color, quantity));
    FactoryCommon::SetAffordable(LoadBtn, possible);
    LoadBtn.SetTrait("ready", engine::Trait(ReadyToLoad));
    ReadinessChanged.Raise();
}

void TrainDoor::OnLoadGoods() {
    if (IsGoodsLoaded()) {
        return;
    }
    const int goodsId = RequiredGoods->Goods.GoodsID;
    const int quantity = RequiredGoods->Goods.GoodsRequiredQantity;
    // Asks for the stock anew instead of trusting `ReadyToLoad`, so no more is taken than is
    // there.
    if (host.GoodsHeld(goodsId) >= quantity) {
        host.TakeGoods(goodsId, quantity);
        Close();
    } else if (const auto unitPrice = PricePerUnit()) {
        // The full quantity is passed on, not just the missing part.
        host.OfferGoods(*this, goodsId, quantity, *unitPrice);
    }
}

void TrainDoor::Close() {
    StopFollowing();
    RequiredGoods->IsLoaded = true;
    ProcessRequiredGoods();
    AudioPlayer::ConstructionFX();
    // Raised once the door is closed, so listeners already find the goods loaded and `ReadyToLoad`
    // false.
    ReadinessChanged.Raise();
    Loaded.Raise();
}

} // namespace game
