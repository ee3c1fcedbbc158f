#pragma once

#include "engine/Record.h"

namespace game {

/// The catalog for the clients whose version has this second number.
struct CatalogChoice {
    int ClientVer = 0;
    std::string CatalogVer;
    ENGINE_RECORD(CatalogChoice, ClientVer, CatalogVer);
};

/// The title-data key "Settings".
struct CataLogSettings {
    std::vector<CatalogChoice> CatalogInfo;
    std::string DefaultCatalogVer;
    // Seconds away from which the server is asked the time, production catches up, and the game
    // loads anew.
    int CheckServerTimeThreshold = 0;
    int PartialReloadThreshold = 0;
    int FullReloadThreshold = 0;
    /// The UTC hour at which a daily-login day begins.
    int DailyLoginUTCOffset = 0;
    bool DailyRewardsActive = false;
    bool Maintenance = false;
    std::string MaintenanceMsg;
    std::string EstimatedMaintenanceTime;
    /// Builds whose second version number is below `PlayStoreVersion` are asked to move to the
    /// store listing `PlayStoreListing`.
    bool PlayStoreTransfer = false;
    int PlayStoreVersion = 0;
    std::string PlayStoreListing;

    ENGINE_RECORD(CataLogSettings, CatalogInfo, DefaultCatalogVer, CheckServerTimeThreshold,
                  PartialReloadThreshold, FullReloadThreshold, DailyLoginUTCOffset,
                  DailyRewardsActive, Maintenance, MaintenanceMsg, EstimatedMaintenanceTime,
                  PlayStoreTransfer, PlayStoreVersion, PlayStoreListing);
};

} // namespace game
