#pragma once

#include "server/storage/Storage.h"

#include <shared_mutex>
#include <unordered_map>

namespace server {

/// Sessions that were found in the database lately, by the hash of their token, so that most
/// calls check theirs without a query, and calls that read only the content without the lock.
/// An entry is trusted for as long as the database records no newer use, so a session still
/// lapses a day after its last use. A login or a ban forgets the player's entries.
class SessionCache {
public:
    /// Seconds that an entry is trusted. The service records a session's use at least as often.
    static constexpr double trustedSeconds = 600;

    std::optional<PlayerKey> Find(const std::string& hash, engine::DateTime now) const;
    void Remember(const std::string& hash, PlayerKey player, engine::DateTime now);
    void Forget(PlayerKey player);

private:
    struct Entry {
        PlayerKey player = 0;
        engine::DateTime checked;
    };

    mutable std::shared_mutex mutex;
    std::unordered_map<std::string, Entry> entries;
};

} // namespace server
