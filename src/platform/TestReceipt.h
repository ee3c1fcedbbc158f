#pragma once

#include "engine/Record.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// What the test store says about one purchase.
struct PurchaseData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    /// Milliseconds since 1970.
    std::int64_t purchaseTime = 0;
    /// 0 is paid.
    int purchaseState = 0;
    std::string purchaseToken;

    ENGINE_RECORD(PurchaseData, orderId, packageName, productId, purchaseTime, purchaseState,
                  purchaseToken);
};

inline constexpr const char* storePackageName = "verdona.magnor";

/// The test store's signature is a checksum. It shows that a receipt is intact, not who made it,
/// which is why a shared server honours such receipts only when it is told to.
std::string TestSignature(std::string_view purchaseJson);

} // namespace platform
