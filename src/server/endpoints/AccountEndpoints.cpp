/*
 * Signs a device in and answers questions about the account behind it. LoginWithDevice starts
 * without a player: it finds or creates the account, builds the Player itself and answers with a
 * new session token. The other handlers get a Call that already carries its player. Login and the
 * two read handlers share AccountInfoOf and ProfileOf, so the same account reads the same in each
 * answer.
 */
#include "server/Accounts.h"
#include "server/Registry.h"
#include "server/Secrets.h"
#include "server/events/EventCalendar.h"

namespace server {
namespace {

using engine::Json;

/// Every return to the loading scene logs in again, so old sessions have to go.
constexpr int sessionsPerPlayer = 16;

// Username and e-mail stay empty here; GetEmailLogin is the endpoint that answers with them.
platform::AccountInfo AccountInfoOf(const Player& player) {
    return {.playerId = player.Id(),
            .firstLogin = player.Account().created,
            .username = {},
            .email = {}};
}

platform::PlayerProfile ProfileOf(const Player& player) {
    const AccountRow account = player.Account();
    return {.playerId = player.Id(),
            .displayName = account.displayName,
            .centsSpent = account.centsSpent};
}

Json LoginWithDevice(AnonymousCall& call) {
    const std::string& deviceId = call.args.Name("deviceId");
    const std::optional<PlayerKey> known = FindAccount(call.storage, deviceId);
    // Without the flag an unknown device gets a 404 and no account is made.
    if (!known && !call.args.FlagOr("createAccount", false)) {
        throw Refusal("AccountNotFound", "This device has no account", 404);
    }
    // Asked for unknown devices only and before CreateAccount, so a throw here leaves no account
    // behind.
    if (!known) {
        call.newAccounts.Admit(call.address, call.now);
    }
    const PlayerKey key =
        known ? *known : CreateAccount(call.storage, call.content, deviceId, call.now);
    Player player(call.storage, call.content, key, call.now);
    // Stands before the session is stored, so a refused player gets none.
    RequireNotBanned(player);
    // Back-to-back runs must never resume the save of the one before.
    if (call.content.FindTable("EventPlan")) {
        EventCalendar::SettleEndedEvent(call.storage, player, call.content, call.now);
    }

    // Storage receives only the hash; the token itself leaves in the answer alone.
    const std::string session = NewSessionToken();
    // The login may end an old session, which must not live on in the cache.
    call.sessions.Forget(key);
    call.storage.AddSession(key, HashSecret(session), call.now, sessionsPerPlayer);
    return engine::ToJson(platform::LoginResult{.session = session,
                                                .playerId = player.Id(),
                                                .entityId = player.Id(),
                                                .entityType = "player",
                                                .newlyCreated = !known,
                                                .account = AccountInfoOf(player),
                                                .profile = ProfileOf(player),
                                                .variants = {}});
}

Json UnlinkDevice(Call& call) {
    if (!call.storage.UnlinkDevice(call.player.Key(), HashSecret(call.args.Name("deviceId")))) {
        throw Refusal("DeviceNotLinked", "This device is not linked to the account");
    }
    return nullptr;
}

Json LinkGamesServices(Call& call) {
    const std::string identity = HashSecret(call.args.Name("authCode"));
    // An identity nobody holds counts as the caller's own. For caller 7, no owner gives 7 and
    // passes, as does owner 7, while owner 9 is refused.
    if (call.storage.PlayerOfGamesServices(identity).value_or(call.player.Key()) !=
        call.player.Key()) {
        throw Refusal("LinkedAccountAlreadyClaimed",
                      "That games-services account is linked to another player", 409);
    }
    if (!call.storage.LinkGamesServices(call.player.Key(), identity)) {
        throw Refusal("AccountAlreadyLinked",
                      "The player is linked to another games-services account", 409);
    }
    return nullptr;
}

Json GetAccountInfo(Call& call) {
    return engine::ToJson(AccountInfoOf(call.player));
}

Json GetProfile(Call& call) {
    return engine::ToJson(ProfileOf(call.player));
}

const Endpoint endpoints[] = {
    {"LoginWithDevice", LoginWithDevice},
    {"UnlinkDevice", UnlinkDevice},
    {"LinkGamesServices", LinkGamesServices},
    {"GetAccountInfo", GetAccountInfo},
    {"GetProfile", GetProfile},
};

} // namespace
} // namespace server
