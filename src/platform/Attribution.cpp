/*
 * Reaches the shared instance and, once started, keeps purchases in call order, repeats included.
 */
#include "platform/Attribution.h"

#include "engine/World.h"

namespace platform {

Attribution& Attribution::Current() {
    return engine::Shared<Attribution>();
}

void Attribution::ReportPurchase(const std::string& productId) {
    if (started) {
        purchases.push_back(productId);
    }
}

} // namespace platform
