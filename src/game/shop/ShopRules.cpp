/*
 * Works out the shop's product ids, icons, price texts and carousel times from the arguments and
 * fixed tables, keeping no state.
 */
#include "game/shop/ShopRules.h"

#include "engine/Numbers.h"
#include "game/core/MoneyFormat.h"
#include "game/rewards/RewardLook.h"
#include "platform/Localization.h"

#include <algorithm>
#include <fmt/format.h>

namespace game::shop {
namespace {

// The order sets the icon numbers in IconOf, from 1 for "low" to 3 for "high".
constexpr std::string_view bundleSizes[]{"low", "mid", "high"};

} // namespace

std::string DoubledId(const std::string& packId) {
    return packId + "_double";
}

bool IsDiamondPack(const std::string& productId) {
    return std::ranges::any_of(diamondPacks, [&productId](const char* pack) {
        return productId == pack || productId == DoubledId(pack);
    });
}

bool IsDoubleAvailable(const std::string& packId, const std::vector<std::string>& purchasedItems) {
    return std::ranges::count(purchasedItems, DoubledId(packId)) == 0;
}

std::string GetCashBundleId(int playerLevel, std::string_view bundleSize) {
    if (std::ranges::count(bundleSizes, bundleSize) == 0) {
        return "";
    }
    // Integer division rounds the level down to a multiple of five, and the clamp keeps it between
    // 5 and 15: level 3 gives 5, 12 gives 10 and 27 gives 15.
    return fmt::format("cashbundle_lvl{}{}", std::clamp(playerLevel / 5 * 5, 5, 15), bundleSize);
}

std::string IconOf(const std::string& itemId) {
    for (size_t size = 0; size < std::size(bundleSizes); ++size) {
        if (itemId.starts_with("cashbundle_") && itemId.ends_with(bundleSizes[size])) {
            return fmt::format("shop/cash_{}", size + 1);
        }
    }
    return RewardIcon(itemId, "");
}

std::string DiamondPrice(int price) {
    return "<sprite=1>" + MoneyFormat::FormatNumber(price);
}

std::string OddsText(float odds) {
    // 0.3333 becomes 333.3, rounds to 333 and is divided back to 33.3.
    return platform::LocalDecimals(
        engine::ToTrimmed(engine::RoundHalfEven(odds * 100.f * 10.f) / 10, 1) + "%");
}

engine::DateTime NextCarousel(engine::DateTime generated) {
    // Hour 12 already belongs to the second half: 09:30 leads to noon, 12:00 to the next midnight.
    return generated.Date().AddHours(generated.Hour() < 12 ? 12 : 24);
}

} // namespace game::shop
