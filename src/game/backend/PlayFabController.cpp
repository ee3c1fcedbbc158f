#include "game/backend/PlayFabController.h"

#include "engine/World.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 90, [](engine::Node& root) {
    root.Add<PlayFabController>("PlayFabController");
});

const engine::ScenePart loading("Loading", 0, [](engine::Node& root) {
    engine::Defer(root, [] { engine::World::Current().LoadScene("Game"); });
});

} // namespace

void PlayFabController::OnCreate() {
    PFC = this;
    platform::Backend().LoginWithDevice(
        this, platform::ThisDevice().Identifier(), true,
        [this](const platform::LoginResult&) {
            platform::Backend().GetCatalog(
                this, CatalogVer,
                [this](const platform::CatalogResult& result) { catalog = result.catalog; }, {});
            platform::Backend().GetTitleData(
                this, {"GlobalVariables"},
                [this](const platform::DataResult& result) {
                    Globals = engine::FromJsonText<MagnorClasses::GlobalVariables>(
                        result.data.at("GlobalVariables"));
                    titleDataIsLoaded = true;
                },
                {});
        },
        {});
}

void PlayFabController::Log(const std::string& message, LogPriority) const {
    engine::Log(message);
}

void PlayFabController::SendErrorToDiscord(const std::string& message, const std::string& type) {
    platform::Backend().ExecuteFunction(this, "errorToDiscord", {{"msg", message}, {"type", type}},
                                        {}, {});
}

std::optional<platform::PurchaseRequest>
PlayFabController::GetPurchaseRequestByID(const std::string& itemId) const {
    const auto item = std::ranges::find(catalog, itemId, &platform::CatalogItem::itemId);
    if (item == catalog.end() || item->prices.empty()) {
        return std::nullopt;
    }
    const auto& [currency, price] = *item->prices.begin();
    return platform::PurchaseRequest{item->catalogVersion, itemId, currency, price};
}

void PlayFabController::GetPlayerInventory() {
    platform::Backend().GetInventory(this,
                                     [this](const platform::InventoryResult& result) {
                                         playerInventory = result.items;
                                         playerCurrencies = result.currencies;
                                         engine::Find<Inventory>()->Fill(playerInventory,
                                                                         playerCurrencies);
                                         InventoryRetrieved.Raise();
                                     },
                                     {});
}

void PlayFabController::SetUserData(bool) {
    platform::Backend().UpdatePlayerData(
        this, {{"PlayerSave", engine::ToJsonText(*GameHandler::GH->PlayerSave)}}, {}, {});
}

void PlayFabController::GetPlayerNetworth(bool) {}
void PlayFabController::UpgradeEvent(const std::string&, int) {}
void PlayFabController::BuildingUpgradeEvent(const std::string&, int, int) {}
void PlayFabController::TimeTravelEvent(const std::string&, int) {}

} // namespace game
