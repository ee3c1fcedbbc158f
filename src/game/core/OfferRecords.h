#pragma once

#include "engine/DateTime.h"
#include "game/core/Observed.h"
#include "game/core/RewardModels.h"

namespace game::MagnorClasses {

/// One offer, as built from its catalog item.
struct SpecialOffer {
    std::string CatalogId;
    std::string DisplayName;
    std::string Type;
    std::string Category;
    std::string ValueTag;
    int Level = 0;
    std::vector<DisplayRewardModel> Contents;
    bool ContainsChest = false;
    std::string ChestType;
    int ChestQuantity = 0;
    int MaxPurchases = 0;
    /// Seconds the offer runs.
    float TimeLimit = 0;
};

/// The saved state of an offer that has been shown.
struct SpecialOfferState {
    SpecialOfferState() = default;
    SpecialOfferState(const SpecialOfferState& other) : SpecialOfferState() { *this = other; }
    SpecialOfferState& operator=(const SpecialOfferState&) = default;

    std::string CatalogId;
    std::string Type;
    std::string Category;
    engine::DateTime StartTime;
    engine::DateTime EndTime;
    bool IsActive = false;
    bool IsExpired = false;
    /// An expired offer that is shown once more.
    bool LastChance = false;
    float TimeLeft = 0;

    engine::Event TimesPurchasedChanged;
    Observed<int> TimesPurchased{TimesPurchasedChanged};

    ENGINE_RECORD(SpecialOfferState, CatalogId, Type, Category, StartTime, EndTime, IsActive,
                  IsExpired, LastChance, TimeLeft, TimesPurchased);
};

} // namespace game::MagnorClasses
