#pragma once

#include "engine/ui/Widgets.h"
#include "game/factory/trains/TrainRecords.h"

namespace game {

class TrainLaneHost;

/// One wagon's door. It asks for a quantity of one good, which comes from the depot's goods (the
/// factory's storage, or an event's resources) or, as far as that falls short, is bought with
/// diamonds where the goods are for sale.
class TrainDoor : public engine::Node {
public:
    explicit TrainDoor(TrainLaneHost& host);

    /// The good must be one that the depot knows.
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

    TrainLaneHost& host;
    /// The good whose balance the button follows.
    std::optional<int> followed;

    engine::Node& RequiredGoodUIRoot = Add("RequiredGoodUIRoot");
    ui::Image& GoodsIcon = RequiredGoodUIRoot.Add<ui::Image>("GoodsIcon");
    ui::Text& GoodsQuantityTxt = RequiredGoodUIRoot.Add<ui::Text>("GoodsQuantityTxt");
    ui::Button& LoadBtn = RequiredGoodUIRoot.Add<ui::Button>("LoadBtn");
};

} // namespace game
