#pragma once

#include "game/factory/FactoryRecords.h"
#include "game/factory/FactoryWindow.h"

namespace game {

class FactoryGoodsStorage;

/// Tells why a run cannot start.
class FactoryNotEnoughResourcePopup : public FactoryWindow {
public:
    FactoryNotEnoughResourcePopup();

    void Show(const FactoryGoodsStorage& full);
    /// Lists the inputs that are short, each with the whole amount needed.
    void Show(const FactoryGoods& target, const std::vector<ProductionCost>& costs);

private:
    bool OpenAs(std::string_view title, ui::Text& shown);

    ui::Text& TitleTxt = Add<ui::Text>("TitleTxt");
    ui::Text& StorageExceedDescription = Add<ui::Text>("StorageExceedDescription");
    ui::Text& NotEnoughResouceTxt = Add<ui::Text>("NotEnoughResouceTxt");
    engine::Node& SpawnedItems = Add("SpawnedItems");
    ui::Button& okButton = Add<ui::Button>("okButton");
};

} // namespace game
