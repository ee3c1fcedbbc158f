#pragma once

#include "engine/World.h"

namespace platform {

/// Stands in for a product-analytics service. It only notes that it was started.
struct Analytics {
    static Analytics& Current() { return engine::Shared<Analytics>(); }

    void Start(std::string environmentName) { environment = std::move(environmentName); }

    /// Empty until it has been started.
    std::string environment;
};

} // namespace platform
