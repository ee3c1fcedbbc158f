#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace server::currency {

inline constexpr const char* cash = "CS";
inline constexpr const char* diamonds = "DM";
inline constexpr const char* research = "RS";
inline constexpr std::array all{cash, diamonds, research};

/// The live event's cash, which the client keeps in the event's save. A bundle may name it; no
/// balance holds it.
inline constexpr const char* eventCash = "EC";
/// The item class of an event's cash bundle, whose cash in "CS" is the event's.
inline constexpr const char* eventCashBundle = "eventcashbundle";

/// A price in US cents. No player has a balance of it.
inline constexpr const char* realMoney = "RM";

inline bool IsCode(std::string_view code) {
    return std::ranges::find(all, code) != all.end();
}

/// The code for a reward type: "cash", "diamonds" or "research".
inline std::optional<std::string> CodeOf(std::string_view rewardType) {
    if (rewardType == "cash") {
        return cash;
    }
    if (rewardType == "diamonds") {
        return diamonds;
    }
    if (rewardType == "research") {
        return research;
    }
    return std::nullopt;
}

} // namespace server::currency
