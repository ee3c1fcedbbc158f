#pragma once

#include "engine/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

/// The shop's ids, tiers and times.
namespace game::shop {

inline constexpr const char* diamondPacks[]{"diamonds_499",  "diamonds_999",  "diamonds_1499",
                                            "diamonds_2999", "diamonds_3999", "diamonds_6499"};

struct CardPack {
    const char* itemId;
    int cards;
};
inline constexpr CardPack cardPacks[]{
    {"cardRandomOne", 1}, {"cardRandomFour", 4}, {"cardRandomEight", 8}};

std::string DoubledId(const std::string& packId);
/// A plain or a doubled pack.
bool IsDiamondPack(const std::string& productId);
/// Each doubled pack is sold once to a player.
bool IsDoubleAvailable(const std::string& packId, const std::vector<std::string>& purchasedItems);

/// The bundle "low", "mid" or "high" of the level's tier; empty for any other size.
std::string GetCashBundleId(int playerLevel, std::string_view bundleSize);
/// The picture of a catalog item that the shop sells.
std::string IconOf(const std::string& itemId);

/// "<sprite=1>1,200"
std::string DiamondPrice(int price);
/// 0.3333 is "33.3%".
std::string OddsText(float odds);

inline constexpr size_t carouselSize = 8;
/// The noon or midnight that follows.
engine::DateTime NextCarousel(engine::DateTime generated);

} // namespace game::shop
