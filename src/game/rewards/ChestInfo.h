#pragma once

#include "engine/ui/Window.h"

namespace game {

/// The pop-up that tells what a chest holds at the player's level.
class ChestInfo : public ui::Window {
public:
    ChestInfo();

    void OpenChestInfo(const std::string& chestType);
    void CloseChestInfo();

private:
    /// One kind of drop and its amount.
    struct Group {
        Group(engine::Node& parent, const std::string& name, const std::string& textName);
        /// An empty amount hides the group.
        void Show(const std::string& amount) const;

        engine::Node& node;
        ui::Text& quantityText;
    };

    ui::Image& icon = Add<ui::Image>("icon");
    ui::Text& nameText = Add<ui::Text>("nameText");
    Group CashGroup{*this, "CashGroup", "cashQuantityText"};
    Group ProductionCardGroup{*this, "ProductionCardGroup", "productionQuantityText"};
    Group InvestmentCardGroup{*this, "InvestmentCardGroup", "investmentQuantityText"};
    Group BuildingCardGroup{*this, "BuildingCardGroup", "buildingQuantityText"};
    Group GlobalUpgradeGroup{*this, "GlobalUpgradeGroup", "globalQuantityText"};
};

} // namespace game
