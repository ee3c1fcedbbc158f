#pragma once

#include "engine/ui/Window.h"
#include "game/rewards/ChestPromise.h"

namespace game {

/// The pop-up that tells what a chest holds at the player's level.
class ChestInfo : public ui::Window {
public:
    /// What a chest holds at least, in the economy that the window serves.
    using Promise = std::function<ChestPromise(const std::string& chestId)>;
    static Promise MainGame();

    explicit ChestInfo(Promise promise = MainGame());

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

    Promise promiseOf;
    ui::Image& icon = Add<ui::Image>("icon");
    ui::Text& nameText = Add<ui::Text>("nameText");
    Group CashGroup{*this, "CashGroup", "cashQuantityText"};
    Group ProductionCardGroup{*this, "ProductionCardGroup", "productionQuantityText"};
    Group InvestmentCardGroup{*this, "InvestmentCardGroup", "investmentQuantityText"};
    Group BuildingCardGroup{*this, "BuildingCardGroup", "buildingQuantityText"};
    Group GlobalUpgradeGroup{*this, "GlobalUpgradeGroup", "globalQuantityText"};
};

} // namespace game
