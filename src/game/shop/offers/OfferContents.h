#pragma once

#include "game/core/OfferRecords.h"

#include <optional>
#include <string_view>

namespace platform {
struct CatalogItem;
}

/// What the catalog's bundles hold, as lines to show.
namespace game {

/// Stands in a bundle for a card of some rarity that is drawn after the purchase.
struct CardPlaceholder {
    const char* itemId;
    /// In the argument of the draw.
    const char* key;
    const char* rarity;
};
inline constexpr CardPlaceholder cardPlaceholders[]{{"cardCommon", "Common", "common"},
                                                    {"cardUncommon", "Uncommon", "uncommon"},
                                                    {"cardEpic", "Epic", "epic"},
                                                    {"cardLegendary", "Legendary", "legendary"}};
bool IsCardPlaceholder(std::string_view itemId);

/// A building card under the id by which the odds and the low and high offers know it.
struct PackCard {
    const char* itemId;
    const char* walletId;
    const char* rarity;
};
inline constexpr PackCard packCards[]{{"cardGreenhouseSpeed", "B1Speed", "epic"},
                                      {"cardGreenhousePower", "B1Power", "epic"},
                                      {"cardGreenhouseWorkers", "B1Workers", "legendary"},
                                      {"cardLaboratorySpeed", "B2Speed", "epic"},
                                      {"cardLaboratoryPower", "B2Power", "epic"},
                                      {"cardLaboratoryWorkers", "B2Workers", "legendary"},
                                      {"cardBakerySpeed", "B3Speed", "legendary"},
                                      {"cardBakeryPower", "B3Power", "legendary"},
                                      {"cardBakeryWorkers", "B3Workers", "legendary"},
                                      {"cardFactorySpeed", "B4Speed", "legendary"},
                                      {"cardFactoryLanes", "B4Line", "legendary"}};

/// Tagged as an offer of the main game.
bool IsSpecialOffer(const platform::CatalogItem& item);
/// Tagged as an offer of the live event's shop, whose first two tags are "Offer" and "Munchies".
bool IsEventOffer(const platform::CatalogItem& item);
/// Nothing for an item without a bundle or readable custom data.
std::optional<MagnorClasses::SpecialOffer> BuildOffer(const platform::CatalogItem& item);
/// The offer's contents, then a line for each of its chests.
std::vector<DisplayRewardModel> PresentationOf(const MagnorClasses::SpecialOffer& offer);

/// The lines of a low or high offer card of that tier.
std::vector<DisplayRewardModel> BuildRewardsList(const platform::CatalogItem& item,
                                                 std::string_view tier);

} // namespace game
