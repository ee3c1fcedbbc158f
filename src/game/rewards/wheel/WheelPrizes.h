#pragma once

#include "engine/Json.h"

namespace game::FortuneWheel {

struct WheelPrize {
    std::string receiptId;
    std::string rewardType;
    std::string rarity;
    int quantity = 0;

    ENGINE_RECORD(WheelPrize, receiptId, rewardType, rarity, quantity);
};

/// The prizes that have been won and not yet taken. The save lists them until then, so that a
/// restart brings their tiles back.
class WheelPrizes {
public:
    std::vector<WheelPrize> Lines() const;

    // --- Each of these writes the save ---
    void Add(const std::string& rewardType, const std::string& rarity, int quantity) const;
    /// A chest becomes two tiles.
    void DoubleLast() const;
    void Settle(const std::string& receiptId) const;

private:
    void Replace(const std::vector<WheelPrize>& lines) const;
};

} // namespace game::FortuneWheel
