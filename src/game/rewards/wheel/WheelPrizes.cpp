/*
 * Keeps the wheel's unclaimed prizes as one list under a runtime value. Nothing is cached: each
 * change reads the list, edits the copy and passes it to Replace, which stores it and sends the
 * save.
 */
#include "game/rewards/wheel/WheelPrizes.h"

#include "game/backend/PlayFabController.h"
#include "game/rewards/ChestRecords.h"
#include "game/rewards/ReceiptId.h"
#include "game/rewards/RuntimeValue.h"

namespace game::FortuneWheel {

namespace {

constexpr const char* key = "PrizeWheelPrizes";

} // namespace

std::vector<WheelPrize> WheelPrizes::Lines() const {
    return ReadRuntimeValue<std::vector<WheelPrize>>(key);
}

void WheelPrizes::Replace(const std::vector<WheelPrize>& lines) const {
    WriteRuntimeValue(key, lines);
    PlayFabController::PFC->SetUserData(false);
}

void WheelPrizes::Add(const std::string& rewardType, const std::string& rarity,
                      int quantity) const {
    std::vector<WheelPrize> lines = Lines();
    lines.push_back({NewReceiptId(), rewardType, rarity, quantity});
    Replace(lines);
}

void WheelPrizes::DoubleLast() const {
    std::vector<WheelPrize> lines = Lines();
    if (lines.empty()) {
        return;
    }
    // SpinReward unlocks one chest per tile whatever its quantity, so a chest is doubled by a
    // second line with its own receipt. Other prizes keep their line and receipt: 5 diamonds
    // become 10.
    if (WheelPrize& last = lines.back(); IsChestId(last.rewardType)) {
        Add(last.rewardType, last.rarity, last.quantity);
    } else {
        last.quantity *= 2;
        Replace(lines);
    }
}

void WheelPrizes::Settle(const std::string& receiptId) const {
    std::vector<WheelPrize> lines = Lines();
    // A receipt that isn't listed changes nothing and writes no save.
    if (const auto owed = std::ranges::find(lines, receiptId, &WheelPrize::receiptId);
        owed != lines.end()) {
        lines.erase(owed);
        Replace(lines);
    }
}

} // namespace game::FortuneWheel
