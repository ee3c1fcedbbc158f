#pragma once

#include "engine/Random.h"
#include "platform/backend/BackendTransport.h"
#include "server/AccountLimit.h"
#include "server/Content.h"
#include "server/DocumentCache.h"
#include "server/OpenError.h"
#include "server/Player.h"
#include "server/Refusal.h"
#include "server/ServiceOptions.h"
#include "server/SessionCache.h"
#include "server/StoragePool.h"
#include "server/rivals/RivalField.h"

#include <atomic>
#include <mutex>
#include <optional>

namespace server {

/// The backend: answers calls from any thread, each in a transaction of its own. On the embedded
/// database they run one at a time, and only calls that read nothing but the content run alongside;
/// on a shared one, calls of different players run at once.
class Service {
public:
    /// Throws `OpenError` for a database that cannot be used, `std::runtime_error` for bad content.
    explicit Service(ServiceOptions options);

    /// Whatever goes wrong becomes the answer; the service goes on.
    platform::BackendResponse Handle(const platform::BackendRequest& request);

    // Administration, which no client can reach.

    /// The id of the device's account, which is created as by a first login if there is none.
    std::string EnsureAccount(const std::string& deviceId);
    /// Gives a device that has no account of its own the account that logged in last, as a device
    /// that lost its identifier needs. The account's id, or none when there is no account.
    std::optional<std::string> AdoptAccount(const std::string& deviceId);
    /// Runs `work` on a player's documents, goods and statistics, as one transaction.
    void WithPlayer(const std::string& playerId, const std::function<void(Player&)>& work);
    void SetBanned(const std::string& playerId, bool banned);
    /// Leaves the player a message, which replaces any earlier one.
    void LeaveMail(const std::string& playerId, const std::string& body);
    /// Adds the support team's answer to the player's help-desk conversation.
    void AnswerSupport(const std::string& playerId, const std::string& body);
    /// Every help-desk conversation by player id, oldest message first.
    std::map<std::string, std::vector<SupportRow>> SupportConversations();
    /// Changes this service's copy of the content until it stops; the files stay as they are.
    void EditContent(const std::function<void(Content&)>& edit);
    /// The text need not be JSON; none removes the key.
    void OverrideTitleData(const std::string& key, const std::optional<std::string>& text);
    /// How many computer players there are from the next call on; 0 removes them all, which lets a
    /// test follow a player who is alone on the boards.
    void SetRivals(int count);
    /// How many players, rivals among them, stand on the board of that statistic.
    int PlayersRanked(const std::string& statistic);
    std::shared_ptr<const Content> CurrentContent();
    /// The recorded player events, error reports or feedback, oldest first.
    std::vector<JournalRow> Journal(JournalKind kind);

private:
    /// The answer's text, or nothing and `refused` set where a call is turned down without a
    /// throw.
    std::string Answer(const platform::BackendRequest& request, std::optional<Refusal>& refused);
    void WithPlayerStorage(const std::string& playerId,
                           const std::function<void(Storage&, Player&)>& work);
    engine::DateTime Now() const;

    ServiceOptions options;
    /// Replaced whole, and read without the lock by calls that need only the content.
    std::atomic<std::shared_ptr<const Content>> content;
    StoragePool storages;
    RivalField rivals;
    /// Held while the rivals grow, which one call at a time sees to, and while they are changed.
    std::mutex growing;
    /// The time the rivals last grew to, in ticks, read by every call without the lock.
    std::atomic<std::int64_t> rivalsGrown{0};
    AccountLimit newAccounts;
    SessionCache sessions;
    DocumentCache documents;
    /// Held while the content is changed.
    std::mutex editing;
};

} // namespace server
