#pragma once

#include "engine/DateTime.h"
#include "engine/Record.h"

namespace game {

/// The settings of the shop's carousel.
struct CarouselTitleDataModel {
    bool isEnabled = false;
    bool canRefresh = false;
    int refreshCostPerHour = 0;
    int refreshCost = 0;
    int availableAtLevel = 0;
    int freeChances = 0;
    int freeOdds = 0;
    int discountChances = 0;
    int discountOdds = 0;
    int minDiscount = 0;
    int maxDiscount = 0;
    int rawGoodsMinQuant = 0;
    int rawGoodsMaxQuant = 0;
    int finishedGoodsMinQuant = 0;
    int finishedGoodsMaxQuant = 0;
    int maxItems = 0;
    std::string RefreshTimes;

    ENGINE_RECORD(CarouselTitleDataModel, isEnabled, canRefresh, refreshCostPerHour, refreshCost,
                  availableAtLevel, freeChances, freeOdds, discountChances, discountOdds,
                  minDiscount, maxDiscount, rawGoodsMinQuant, rawGoodsMaxQuant,
                  finishedGoodsMinQuant, finishedGoodsMaxQuant, maxItems, RefreshTimes);
};

/// One slot of the carousel.
struct CarouselItemModel {
    int itemNumber = 0;
    std::string itemId;
    std::string carouselType;
    std::string rarity;
    int price = 0;
    int quantity = 0;
    int discountPercent = 0;
    bool purchased = false;

    bool operator==(const CarouselItemModel&) const = default;

    ENGINE_RECORD(CarouselItemModel, itemNumber, itemId, carouselType, rarity, price, quantity,
                  discountPercent, purchased);
};

/// The carousel that the server generated for the player.
struct CarouselKeyModel {
    engine::DateTime Generated;
    std::vector<CarouselItemModel> Contents;

    /// Field by field, as their documents compare: the time is kept to the tick in both.
    bool operator==(const CarouselKeyModel&) const = default;

    ENGINE_RECORD(CarouselKeyModel, Generated, Contents);
};

} // namespace game
