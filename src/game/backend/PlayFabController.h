#pragma once

#include "engine/Component.h"
#include "game/core/EconomyTables.h"
#include "platform/backend/BackendRecords.h"

namespace game {

enum class LogPriority { Low, Mid, High, Critial, None };

/// The game's gateway to the backend.
class PlayFabController : public engine::Component {
public:
    static inline engine::Instance<PlayFabController> PFC;

    bool isDebug = false;
    void Log(const std::string& message, LogPriority priority) const;
    void SendErrorToDiscord(const std::string& message, const std::string& type);

    bool titleDataIsLoaded = false;
    std::optional<MagnorClasses::GlobalVariables> Globals;
    /// Empty for the default catalog.
    std::string CatalogVer;
    std::optional<platform::PurchaseRequest>
    GetPurchaseRequestByID(const std::string& itemId) const;

    std::vector<platform::ItemInstance> playerInventory;
    std::map<std::string, int> playerCurrencies;
    engine::Event InventoryRetrieved;
    void GetPlayerInventory();

    void SetUserData(bool reload);
    void GetPlayerNetworth(bool windowOpen);

    void UpgradeEvent(const std::string& instanceId, int level);
    void BuildingUpgradeEvent(const std::string& instanceId, int level, int cashCost);
    void TimeTravelEvent(const std::string& type, int minutes);

protected:
    void OnCreate() override;

private:
    std::vector<platform::CatalogItem> catalog;
};

} // namespace game
