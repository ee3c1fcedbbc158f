/*
 * Keeps a player's friend list: reading it, adding to it by display name, and tagging the friends
 * in it. Tags are stored as JSON text by SetFriendTags and parsed back by GetFriendsList, which
 * answers null for a friend who has none stored.
 */
#include "server/Registry.h"

namespace server {
namespace {

using engine::Json;

constexpr std::size_t mostFriends = 100;
constexpr std::size_t mostTags = 10;

Json GetFriendsList(Call& call) {
    Json friends = Json::array();
    for (const FriendRow& row : call.storage.Friends(call.player.Key())) {
        // Dereferenced without a test, so each friend row relies on an account existing for its
        // player.
        const AccountRow account = *call.storage.Account(row.player);
        friends.push_back(
            {{"playerId", PublicId(row.player)},
             {"displayName", account.displayName},
             {"created", engine::ToJson(account.created)},
             {"level", call.storage.Statistic(row.player, levelStatistic).value_or(0)},
             {"tags", row.tags ? engine::ParseJson(*row.tags) : Json()}});
    }
    return {{"friends", std::move(friends)}};
}

/// Rivals are never anyone's friends, so they are not found.
Json AddFriend(Call& call) {
    const std::string& name = call.args.Name("displayName");
    const std::optional<PlayerKey> other = call.storage.PlayerNamed(name);
    if (!other || call.storage.IsRival(*other)) {
        throw Refusal("AccountNotFound", "No player has that name", 404);
    }
    if (*other == call.player.Key()) {
        throw Refusal("InvalidParams", "A player cannot be their own friend");
    }
    // Tested before the addition: with 99 friends one more fits, with 100 the call is refused,
    // even if the name is already on the list.
    if (call.storage.Friends(call.player.Key()).size() >= mostFriends) {
        throw Refusal("LimitExceeded", "The friend list is full");
    }
    if (!call.storage.AddFriend(call.player.Key(), *other)) {
        throw Refusal("UsersAlreadyFriends", "That player is a friend already", 409);
    }
    return nullptr;
}

Json SetFriendTags(Call& call) {
    const std::optional<PlayerKey> other = KeyOfPublicId(call.args.Name("playerId"));
    const std::vector<std::string> tags = call.args.Texts("tags");
    const auto friends = call.storage.Friends(call.player.Key());
    // An id that yields no key is answered like a player who is not a friend, and the first test
    // guards the dereference in the second.
    if (!other || std::ranges::find(friends, *other, &FriendRow::player) == friends.end()) {
        throw Refusal("NotFriends", "That player is not a friend", 404);
    }
    if (tags.size() > mostTags) {
        Arguments::Reject("tags", "a list of at most ten texts");
    }
    // An empty list is stored as "[]", so it reads back as an empty array.
    call.storage.SetFriendTags(call.player.Key(), *other, engine::DumpJson(tags));
    return nullptr;
}

const Endpoint endpoints[] = {
    {"GetFriendsList", GetFriendsList},
    {"AddFriend", AddFriend},
    {"SetFriendTags", SetFriendTags},
};

} // namespace
} // namespace server
