#pragma once

#include "engine/Record.h"
#include "game/core/RewardModels.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
struct CatalogItem;
}

/// The event shop's ids, tiers and offers: what it sells is read from the catalogs here.
namespace game::EventShop {

/// One cash bundle of the shop, as shown and as bought.
struct CashBundle {
    std::string itemId;
    /// Event cash in the bundle.
    int cash = 0;
    /// In diamonds.
    int cost = 0;
};

/// The low, mid and high bundles of the level's tier. Id, amount and price all come from one
/// tier, so a purchase after crossing level 10 or 15 pays for what it shows.
std::array<CashBundle, 3> CashBundlesFor(int eventLevel,
                                         const std::vector<platform::CatalogItem>& catalog);

/// The first price in diamonds of an item of the catalog, 0 when it has none.
int DiamondPriceOf(const std::vector<platform::CatalogItem>& catalog, const std::string& itemId);

/// One of the event's real-money offers, built from the main catalog.
struct EventOfferData {
    std::string ItemId;
    std::string DisplayName;
    int Cash = 0;
    int MinLevel = 0;
    int MaxLevel = 0;
    int MaxPurchases = 0;
    std::vector<DisplayRewardModel> Contents;
    std::string ValueTag;
    int CommonCards = 0;
    int EpicCards = 0;
    int LegendaryCards = 0;
    int Diamonds = 0;
    bool ContainsChest = false;
    std::string ChestType;
    int ChestQuantity = 0;
};

/// The main catalog's items whose first two tags are "Offer" and "Munchies", in catalog order.
std::vector<EventOfferData> BuildEventOffers(const std::vector<platform::CatalogItem>& catalog);

/// Those of `offers` that a card should now be made for: in the level's range, without a card in
/// this scene yet and not bought in this event.
std::vector<const EventOfferData*> OffersToSpawn(const std::vector<EventOfferData>& offers,
                                                 int eventLevel,
                                                 const std::vector<std::string>& loaded,
                                                 const std::vector<std::string>& purchases);

/// A purchase for diamonds that has been sent and not yet answered. The event save keeps it, so
/// that one whose answer was lost is sent again under its receipt, also after a restart.
struct PendingPurchase {
    std::string receiptId;
    std::string catalogVersion;
    std::string itemId;
    int price = 0;

    ENGINE_RECORD(PendingPurchase, receiptId, catalogVersion, itemId, price);
};

/// The event save's run-time key of the pending purchases.
inline constexpr const char* pendingKey = "ShopPurchasesPending";

} // namespace game::EventShop
