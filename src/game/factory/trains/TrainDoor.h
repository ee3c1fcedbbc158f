#pragma once

#include "engine/ui/Widgets.h"
#include "game/factory/trains/TrainRecords.h"

namespace game {

class FactoryGoodsStorage;

/// One wagon's door. It asks for a quantity of one good, which comes from the factory's storage or,
/// as far as that falls short, is bought with diamonds.
class TrainDoor : public engine::Node {
public:
    TrainDoor();

    /// The good must be one that the factory stores.
    void SetRequiredGoods(const TrainRequiredGoodsSaveData& required);
    std::optional<TrainRequiredGoodsSaveData> RequiredGoods;
    bool IsGoodsLoaded() const { return RequiredGoods && RequiredGoods->IsLoaded; }
    bool IsLoaded() const { return IsGoodsLoaded(); }
    /// The storage holds enough for a door that is still open.
    bool ReadyToLoad = false;

    /// The purchase window has settled the storage.
    void OnGoodsPurchased() { Close(); }
    engine::Event Loaded;
    engine::Event ReadinessChanged;

    ui::Image& TrainDoorClosed = Add<ui::Image>("TrainDoorClosed", "trains/wagon");

private:
    void ProcessRequiredGoods();
    void StopFollowing();
    void SetBtn();
    void OnLoadGoods();
    void Close();
    /// In diamonds; none for a good that is not for sale.
    std::optional<int> PricePerUnit() const;

    FactoryGoodsStorage* TargetStorage = nullptr;

    engine::Node& RequiredGoodUIRoot = Add("RequiredGoodUIRoot");
    ui::Image& GoodsIcon = RequiredGoodUIRoot.Add<ui::Image>("GoodsIcon");
    ui::Text& GoodsQuantityTxt = RequiredGoodUIRoot.Add<ui::Text>("GoodsQuantityTxt");
    ui::Button& LoadBtn = RequiredGoodUIRoot.Add<ui::Button>("LoadBtn");
};

} // namespace game
