#pragma once

#include <string>
#include <vector>

namespace platform {

/// Stands in for an install-attribution service. It only keeps, in memory, what it would report.
class Attribution {
public:
    static Attribution& Current();

    void SetCustomUserId(std::string id) { userId = std::move(id); }
    /// Only once the player has accepted the terms.
    void Start() { started = true; }
    /// Dropped unless the service has been started.
    void ReportPurchase(const std::string& productId);

    const std::string& UserId() const { return userId; }
    bool IsStarted() const { return started; }
    const std::vector<std::string>& Purchases() const { return purchases; }

private:
    std::string userId;
    bool started = false;
    std::vector<std::string> purchases;
};

} // namespace platform
