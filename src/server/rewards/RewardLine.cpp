/*
 * Merges, grants and converts reward lines; GrantLines passes over what IsCreditedByClient names,
 * so that those rewards are not credited twice.
 */
#include "server/rewards/RewardLine.h"

#include "server/Player.h"

namespace server {

engine::Json LinesForClient(const RewardLines& lines) {
    engine::Json list = engine::Json::array();
    for (const RewardLine& line : lines) {
        list.push_back({{"rewardType", line.rewardType},
                        {"rarity", line.rarity},
                        {"quantity", std::to_string(line.quantity)}});
    }
    return list;
}

void AddLine(RewardLines& lines, const RewardLine& line) {
    if (line.quantity <= 0) {
        return;
    }
    // Only the reward type is compared, so a merged line keeps the rarity it had first: 5 "common"
    // cash and 3 "epic" cash become 8 "common".
    const auto same = std::ranges::find(lines, line.rewardType, &RewardLine::rewardType);
    if (same == lines.end()) {
        lines.push_back(line);
    } else {
        same->quantity += line.quantity;
    }
}

bool IsCreditedByClient(const std::string& rewardType) {
    // These names must match the reward types exactly; a type that is not listed is granted by the
    // server.
    constexpr std::string_view kinds[]{"workers", "buds", "extracts", "munchies", "superManager"};
    return std::ranges::find(kinds, rewardType) != std::end(kinds);
}

void GrantLines(Player& player, const RewardLines& lines) {
    for (const RewardLine& line : lines) {
        if (!IsCreditedByClient(line.rewardType)) {
            player.GrantReward(line.rewardType, line.quantity);
        }
    }
}

} // namespace server
