/*
 * Joins the device's clock ticks and a running count, which keeps two names from the same tick
 * apart.
 */
#include "game/rewards/ReceiptId.h"

#include "engine/World.h"

#include <fmt/format.h>

namespace game {
namespace {

struct IssuedReceipts {
    int count = 0;
};

} // namespace

std::string NewReceiptId() {
    return fmt::format("{}-{}", engine::DeviceUtcNow().ticks,
                       ++engine::Shared<IssuedReceipts>().count);
}

} // namespace game
