/*
 * Fills the chest pop-up from a promise function, which the window receives on construction, so
 * that the same window can serve different economies. OpenChestInfo turns each amount or chance
 * into text, and an empty text hides its group.
 */
#include "game/rewards/ChestInfo.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/rewards/ChestPromise.h"
#include "game/rewards/RewardLook.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

namespace game {
namespace {

std::string AmountText(std::optional<double> amount) {
    // A missing amount becomes an empty text and hides the group, whereas a zero is still passed
    // on as a number.
    return amount ? QuantityText(*amount) : "";
}

std::string ChanceText(int percent) {
    if (percent == 0) {
        return "";
    }
    // A certain drop reads as a quantity of one, not as a percentage: 10 gives the translated
    // chance text, 100 the text for 1.
    return percent == 100
               ? QuantityText(1)
               : platform::Translate("Chance Percent", {{"percent", std::to_string(percent)}});
}

} // namespace

ChestInfo::Group::Group(engine::Node& parent, const std::string& name, const std::string& textName)
    : node(parent.Add(name)), quantityText(node.Add<ui::Text>(textName)) {}

void ChestInfo::Group::Show(const std::string& amount) const {
    node.SetActive(!amount.empty());
    quantityText.SetText(amount);
}

ChestInfo::Promise ChestInfo::MainGame() {
    return [](const std::string& chestId) {
        // Read at each call, not when the function is made, so the promise follows the player's
        // present levels. The globals must have been loaded by then.
        const auto& save = *GameHandler::GH->PlayerSave;
        return PromiseOf(ChestTypeOf(chestId), *PlayFabController::PFC->Globals, save.PlayerLevel,
                         save.NetworthLevel);
    };
}

ChestInfo::ChestInfo(Promise promise)
    : Window("rewards/ChestInfo", ui::Layer::Popup), promiseOf(std::move(promise)) {
    UIHandler::Register(*this, "Chest Info");
    AddCloseButton([this] { CloseChestInfo(); });
}

void ChestInfo::OpenChestInfo(const std::string& chestType) {
    SetEnabled(true);
    // The lookups below are reached with a known chest id only.
    if (!IsChestId(chestType)) {
        return;
    }
    const LootChestType type = ChestTypeOf(chestType);
    const ChestPromise promise = promiseOf(chestType);
    icon.SetSprite(ChestSprite(type));
    nameText.SetText(ChestName(chestType));
    CashGroup.Show(AmountText(promise.cash));
    ProductionCardGroup.Show(AmountText(promise.productionCards));
    InvestmentCardGroup.Show(AmountText(promise.investmentCards));
    BuildingCardGroup.Show(AmountText(promise.buildingCards));
    GlobalUpgradeGroup.Show(ChanceText(promise.globalPercent));
}

void ChestInfo::CloseChestInfo() {
    SetEnabled(false);
}

} // namespace game
