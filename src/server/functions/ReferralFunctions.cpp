#include "server/Registry.h"

#include <fmt/format.h>

namespace server {
namespace {

using engine::Json;

constexpr std::size_t mostReferrals = 3;
constexpr const char* claimedKey = "ClaimedReferrals";

bool Lists(Storage& storage, PlayerKey owner, PlayerKey other, bool taggedOnly) {
    const auto friends = storage.Friends(owner);
    return std::ranges::any_of(friends, [&](const FriendRow& row) {
        return row.player == other && (!taggedOnly || row.tags);
    });
}

/// Only the caller's friends' lists may be read, and in them only the friends who were tagged,
/// which is how a player's game confirms a friend.
Json GetPlayersFriendList(Call& call) {
    const std::optional<PlayerKey> other = KeyOfPublicId(call.args.Name("PlayfabId"));
    if (!other || !Lists(call.storage, call.player.Key(), *other, false)) {
        throw Refusal("NotFriends", "Only a friend's list can be read");
    }
    Json ids = Json::array();
    for (const FriendRow& row : call.storage.Friends(*other)) {
        if (row.tags) {
            ids.push_back(PublicId(row.player));
        }
    }
    Json answer = NumberSuccess();
    answer["FriendIds"] = std::move(ids);
    return answer;
}

/// One reward for each friend who has added the player back, three at most. The server keeps
/// the claims, since the client forgets them when it starts again.
Json ClaimReferral(Call& call) {
    Json claimed = call.player.Read(Scope::Private, claimedKey);
    if (!claimed.is_array()) {
        claimed = Json::array();
    }
    if (claimed.size() >= mostReferrals) {
        throw Refusal("LimitExceeded", "All referral rewards have been claimed");
    }
    for (const FriendRow& row : call.storage.Friends(call.player.Key())) {
        const std::string id = PublicId(row.player);
        if (std::ranges::find(claimed, Json(id)) == claimed.end() &&
            Lists(call.storage, row.player, call.player.Key(), false)) {
            claimed.push_back(id);
            call.player.Write(Scope::Private, claimedKey, claimed);
            call.player.GrantBundle(
                engine::FromJson<platform::Bundle>(call.content.TitleData("ReferralReward")));
            Json answer = NumberSuccess();
            answer["Friend"] = id;
            return answer;
        }
    }
    throw Refusal("NoReferral", "No friend who added the player back is left to claim");
}

const Function functions[] = {
    {"GetPlayersFriendList", StatusStyle::Number, GetPlayersFriendList},
    {"ClaimReferral", StatusStyle::Number, ClaimReferral},
};

} // namespace
} // namespace server
