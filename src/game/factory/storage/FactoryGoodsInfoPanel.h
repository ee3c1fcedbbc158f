#pragma once

#include "engine/ui/Widgets.h"
#include "game/factory/FactoryRecords.h"

namespace game {

class FactoryGoodsStorage;

/// Describes one good: its kind, its base time, what a run costs and how many are in storage.
class FactoryGoodsInfoPanel : public engine::Node {
public:
    /// Follows the storage from then on.
    void SetInfo(FactoryGoodsStorage& storage, const std::vector<ProductionCost>& costs);

private:
    FactoryGoodsStorage* followed = nullptr;

    ui::Image& GoodsIcon = Add<ui::Image>("GoodsIcon");
    ui::Text& Name = Add<ui::Text>("Name");
    ui::Text& TypeTxt = Add<ui::Text>("TypeTxt");
    ui::Text& Time = Add<ui::Text>("Time");
    ui::Text& StorageStatus = Add<ui::Text>("StorageStatus");
    engine::Node& SpawnedCosts = Add("SpawnedCosts");
};

} // namespace game
