#include "server/Registry.h"
#include "server/social/Standing.h"

#include <fmt/format.h>

namespace server {
namespace {

using engine::Json;

/// Grants a rank tier's bundle once. A resent claim succeeds without granting again, since the
/// client cannot tell a lost answer from a refused one.
Json CollectLeaderboardReward(Call& call) {
    const std::string& itemId = call.args.Name("itemId");
    const platform::CatalogItem* tier = call.content.FindInCatalog({}, itemId);
    const std::optional<int> breakpoint = tier ? RankRewardBreakpoint(*tier) : std::nullopt;
    if (!breakpoint) {
        throw Refusal("ItemNotFound", fmt::format("\"{}\" is not a rank reward", itemId));
    }
    const int rank = PositionOf(call.storage, call.player, networthStatistic) + 1;
    if (rank > *breakpoint) {
        throw Refusal("NotEligible",
                      fmt::format("Rank {} has not reached the top {}", rank, *breakpoint));
    }
    const bool first =
        call.player.ClaimOnce(fmt::format("rank-reward/{}/{}", call.player.Id(), itemId));
    if (first && tier->bundle) {
        call.player.GrantBundle(*tier->bundle);
    }
    Json answer = TextSuccess();
    answer["Granted"] = first;
    return answer;
}

const Function functions[] = {
    {"CollectLeaderboardReward", StatusStyle::Text, CollectLeaderboardReward},
};

} // namespace
} // namespace server
