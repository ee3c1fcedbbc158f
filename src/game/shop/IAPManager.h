#pragma once

#include "engine/Component.h"

namespace game {

/// Purchases with real money.
class IAPManager : public engine::Component {
public:
    /// The store is ready.
    bool Initialized = false;

    void BuyProductID(const std::string& /*productId*/) {}
    std::string GetLocalPrice(const std::string& /*productId*/) const { return "LOADING"; }
};

} // namespace game
