/*
 * Answers backend calls and carries out administration on the same storage. `Handle` turns
 * refusals and exceptions into responses, while `Answer` tries the cheapest way first: the quick
 * form from kept documents, then a content handler without storage, then a transaction on a
 * storage from the pool. The first two are open only to a session that the session cache still
 * trusts. The content is replaced as a whole under a lock, so a call in progress keeps the copy it
 * loaded.
 */
#include "server/Service.h"

#include "server/Accounts.h"
#include "server/JsonLimits.h"
#include "server/Registry.h"
#include "server/Secrets.h"
#include "server/social/Mail.h"

#include <fmt/format.h>

#include <limits>
#include <random>

namespace server {

using engine::Json;
using platform::BackendResponse;

namespace {

/// A session lapses after a day without use; the game then logs in again by itself. A use is
/// recorded only as often as the session cache asks the database, so that reading calls do not
/// all write.
constexpr double sessionLifetimeHours = 24;

Json ParseRequest(const std::string& body) {
    // Checked first, so that an oversized body is not parsed at all.
    if (body.size() > largestRequestBytes) {
        throw Refusal("RequestTooLarge",
                      fmt::format("A request may have at most {} bytes", largestRequestBytes), 413);
    }
    // The parser's own message quotes the text, which may hold a secret.
    LimitedJson request = ParseWithinLimits(body);
    if (request.excess) {
        throw Refusal("InvalidRequest", "The request " + *request.excess);
    }
    // Null passes as well as an object, so a call may come without arguments.
    if (!request.value.is_object() && !request.value.is_null()) {
        throw Refusal("InvalidRequest", "The request is not a well-formed JSON object");
    }
    // A member of a local is not moved by a plain return; without the move the whole tree would be
    // copied.
    return std::move(request.value);
}

} // namespace

// The members after `options` are built from it and not from the parameter, which has been moved
// from by then. This relies on `options` being declared first in the class. A negative number of
// rivals counts as 0.
Service::Service(ServiceOptions serviceOptions)
    : options(std::move(serviceOptions)), content(Content::Shared(options.contentFolder)),
      storages(options), rivals(std::max(0, options.rivals), options.database.empty()) {
    // Only this process writes a database of its own, so what was derived from it stays true.
    documents.KeepDerived(options.database.empty());
}

namespace {

BackendResponse Refused(const Refusal& refusal) {
    return {refusal.status, engine::DumpJson({{"code", refusal.code},
                                              {"message", refusal.what()},
                                              {"details", refusal.details}})};
}

} // namespace

BackendResponse Service::Handle(const platform::BackendRequest& request) {
    try {
        std::optional<Refusal> refused;
        std::string answer = Answer(request, refused);
        // A refusal comes back either here or as an exception, and both end in the same response.
        // The answer's text is empty in this case and is dropped.
        if (refused) {
            return Refused(*refused);
        }
        return {BackendResponse::okStatus, std::move(answer)};
    } catch (const Refusal& refusal) {
        return Refused(refusal);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} failed: {}\n", request.endpoint, error.what());
        return BackendResponse::Failure(500, "InternalServerError", error.what());
    }
}

// Each way through returns the finished text. A call that cannot take a shortcut falls through to
// the next way, so the transaction at the end has to handle every kind of endpoint, content
// handlers included.
std::string Service::Answer(const platform::BackendRequest& request,
                            std::optional<Refusal>& refused) {
    const Endpoint* endpoint = Endpoint::Find(request.endpoint);
    if (!endpoint) {
        throw Refusal("EndpointNotFound",
                      fmt::format("There is no endpoint \"{}\"", request.endpoint), 404);
    }
    // Parsed before a storage is taken, so that a malformed request does not occupy one.
    const Json body = ParseRequest(request.body);
    const engine::DateTime now = Now();
    const auto* contentHandler = std::get_if<ContentHandler>(&endpoint->handler);
    const auto* contentText = std::get_if<ContentTextHandler>(&endpoint->handler);
    // The cache and the storage are both asked by this hash, not by the token itself.
    const std::string session = HashSecret(request.session);

    Json result;
    // Derived documents are kept only without a shared database, so on a shared one the quick form
    // is passed over. An unknown session or an empty quick answer is no error here: the call goes
    // on below.
    if (endpoint->quick && documents.KeepsDerived()) {
        if (const std::optional<PlayerKey> key = sessions.Find(session, now)) {
            QuickCall call{Arguments(body), *key, now, documents};
            if (std::optional<Json> quick = endpoint->quick(call)) {
                return engine::DumpJson(*quick);
            }
        }
    }
    // With a trusted session this needs no storage. Otherwise the call goes through the
    // transaction below, which checks the session in the database and remembers it, so that the
    // next such call can end here.
    if ((contentHandler || contentText) && sessions.Find(session, now)) {
        // The pointer keeps this content alive while the handler runs, even if `EditContent`
        // replaces it meanwhile.
        const std::shared_ptr<const Content> current = content.load();
        ContentCall call{Arguments(body), *current, now};
        if (contentText) {
            return (*contentText)(call);
        }
        result = (*contentHandler)(call);
        return engine::DumpJson(result);
    }
    std::optional<std::string> text;

    storages.Run([&](Storage& storage, engine::Random& random) {
        // Loaded outside the transaction, so that a repeated try works with the same content.
        const std::shared_ptr<const Content> current = content.load();
        // A call that finds the lock taken goes on with the standings as they are instead of
        // waiting. `Due` is asked only with the lock held, since `SetRivals` may replace the
        // field.
        if (std::unique_lock lock(growing, std::try_to_lock); lock && rivals.Due(now)) {
            // A transaction of its own, so that a refusal of the call itself does not undo the
            // growth.
            storage.Transact([&] { rivals.Grow(storage, now); });
            // Reached only when the transaction went through; if it throws, neither this nor the
            // new time is recorded.
            rivals.Committed();
            rivalsGrown = now.ticks;
        }
        storage.Transact([&] {
            // A try after a conflict starts over.
            refused.reset();
            AnonymousCall anonymous{Arguments(body),
                                    *current,
                                    now,
                                    random,
                                    options,
                                    storage,
                                    request.address,
                                    newAccounts,
                                    sessions,
                                    engine::DateTime{rivalsGrown.load()}};
            // Comes before the session is looked at, since a login has none yet.
            if (const auto* handler = std::get_if<AnonymousHandler>(&endpoint->handler)) {
                result = (*handler)(anonymous);
                return;
            }
            std::optional<PlayerKey> key = sessions.Find(session, now);
            const bool cached = key.has_value();
            if (!cached) {
                // The second argument is the earliest use that still counts: at noon on Tuesday,
                // noon on Monday.
                key = storage.PlayerOfSession(session, now.AddHours(-sessionLifetimeHours));
                if (!key) {
                    // Every game's first call after a day away comes here. Nothing has been
                    // written, so the transaction goes through as it is; the refusal is handed
                    // back rather than thrown through the transaction, the queue and the pool.
                    refused.emplace(
                        "NotAuthenticated",
                        "The call needs a session; log in first, or again after a day away", 401);
                    return;
                }
                // Reached only when the cache had no trusted entry, so a session in steady use
                // comes here about once in 600 seconds and not at each call.
                storage.TouchSession(session, now, now.AddSeconds(-SessionCache::trustedSeconds));
            }
            Player player(storage, *current, *key, now, &documents);
            // Has to come before the session is remembered, because the shortcuts above accept a
            // cached session without asking about a ban.
            RequireNotBanned(player);
            // A session that came from the cache is not remembered again. That would extend its
            // trust with each call while the database records no use, until it lapsed there.
            if (!cached) {
                sessions.Remember(session, *key, now);
            }
            // Content handlers whose session was not in the cache end here; they get no player,
            // who was needed only for the ban check.
            if (contentHandler || contentText) {
                ContentCall call{Arguments(body), *current, now};
                if (contentText) {
                    text = (*contentText)(call);
                } else {
                    result = (*contentHandler)(call);
                }
                return;
            }
            Call call{anonymous, player};
            if (const auto* writesText = std::get_if<TextHandler>(&endpoint->handler)) {
                text = (*writesText)(call);
            } else {
                // The other four kinds of handler have been dealt with by now, so `std::get` finds
                // a `Handler` and cannot throw.
                result = std::get<Handler>(endpoint->handler)(call);
            }
        });
    });
    if (refused) {
        return {};
    }
    if (text) {
        return std::move(*text);
    }
    // A handler without a result still gives the client a JSON object.
    return result.is_null() ? "{}" : engine::DumpJson(result);
}

engine::DateTime Service::Now() const {
    return options.clock ? options.clock->UtcNow() : engine::SystemClock().UtcNow();
}

std::string Service::EnsureAccount(const std::string& deviceId) {
    std::optional<PlayerKey> key;
    storages.Run([&](Storage& storage, engine::Random&) {
        storage.Transact([&] {
            // Assigned anew in each try, so no key from an undone one is left over.
            key = FindAccount(storage, deviceId);
            if (!key) {
                key = CreateAccount(storage, *content.load(), deviceId, Now());
            }
        });
    });
    return PublicId(*key);
}

std::optional<std::string> Service::AdoptAccount(const std::string& deviceId) {
    std::optional<PlayerKey> key;
    storages.Run([&](Storage& storage, engine::Random&) {
        storage.Transact([&] {
            key = FindAccount(storage, deviceId);
            // The latest player is sought only if the device is unknown. If there is none either,
            // `key` stays empty and nothing is linked.
            if (!key && (key = storage.LatestPlayer())) {
                storage.LinkDevice(*key, HashSecret(deviceId));
            }
        });
    });
    return key ? std::optional(PublicId(*key)) : std::nullopt;
}

void Service::WithPlayer(const std::string& playerId, const std::function<void(Player&)>& work) {
    WithPlayerStorage(playerId, [&](Storage&, Player& player) { work(player); });
}

// `work` runs inside the transaction and may run again after a conflict, so what it changes
// outside the storage must bear repeating. An exception from it leaves through the transaction.
void Service::WithPlayerStorage(const std::string& playerId,
                                const std::function<void(Storage&, Player&)>& work) {
    storages.Run([&](Storage& storage, engine::Random&) {
        storage.Transact([&] {
            const std::optional<PlayerKey> key = KeyOfPublicId(playerId);
            // An id that yields no key and a key without an account are treated alike, before
            // `work` sees a player.
            if (!key || !storage.Account(*key)) {
                throw std::invalid_argument(fmt::format("There is no player \"{}\"", playerId));
            }
            Player player(storage, *content.load(), *key, Now(), &documents);
            work(storage, player);
        });
    });
}

void Service::SetBanned(const std::string& playerId, bool banned) {
    WithPlayerStorage(playerId, [&](Storage& storage, const Player& player) {
        // The row is read, changed in one field and written back, so the rest of the account stays
        // as it was.
        AccountRow account = player.Account();
        account.banned = banned;
        storage.UpdateAccount(player.Key(), account);
        // Without this, content calls could go on with a cached session for up to ten minutes,
        // with no ban check.
        sessions.Forget(player.Key());
    });
}

void Service::LeaveMail(const std::string& playerId, const std::string& body) {
    WithPlayer(playerId, [&](Player& player) { Mail::Leave(player, body); });
}

void Service::AnswerSupport(const std::string& playerId, const std::string& body) {
    WithPlayerStorage(playerId, [&](Storage& storage, const Player& player) {
        storage.AddSupportMessage(player.Key(), {Now(), true, body});
    });
}

std::map<std::string, std::vector<SupportRow>> Service::SupportConversations() {
    std::map<std::string, std::vector<SupportRow>> conversations;
    storages.Run([&](Storage& storage, engine::Random&) {
        storage.Transact([&] {
            // A repeated try starts empty, or players found only by the undone one would remain.
            conversations.clear();
            for (const PlayerKey player : storage.PlayersInSupport()) {
                conversations[PublicId(player)] = storage.SupportMessages(player);
            }
        });
    });
    return conversations;
}

// Edits a copy and then publishes it, so readers see the old content or the new, never a half-made
// one. The lock spans both steps: two edits starting from the same copy would lose one of them. If
// `edit` throws, the content stays as it was.
void Service::EditContent(const std::function<void(Content&)>& edit) {
    const std::scoped_lock lock(editing);
    auto copy = std::make_shared<Content>(*content.load());
    edit(*copy);
    content = std::move(copy);
}

void Service::OverrideTitleData(const std::string& key, const std::optional<std::string>& text) {
    EditContent([&](Content& copy) { copy.SetTitleData(key, text); });
}

void Service::SetRivals(int count) {
    // Waits for a call that is growing the rivals, so that the field is not replaced under it.
    const std::scoped_lock lock(growing);
    rivals = RivalField(std::max(0, count), options.database.empty());
}

int Service::PlayersRanked(const std::string& statistic) {
    int players = 0;
    storages.Run([&](Storage& storage, engine::Random&) {
        storage.Transact([&] {
            // Everyone on the board stands above the lowest value and the newest account.
            players =
                storage.CountRankedAbove(statistic, {std::numeric_limits<PlayerKey>::max(), "",
                                                     std::numeric_limits<std::int64_t>::min()});
        });
    });
    return players;
}

std::shared_ptr<const Content> Service::CurrentContent() {
    return content.load();
}

std::vector<JournalRow> Service::Journal(JournalKind kind) {
    std::vector<JournalRow> entries;
    storages.Run([&](Storage& storage, engine::Random&) { entries = storage.Journal(kind); });
    return entries;
}

} // namespace server
