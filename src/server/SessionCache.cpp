/*
 * Remembers which player a session hash belongs to, so that a recent check need not be repeated.
 * Lookups share the lock, while changes hold it alone.
 */
#include "server/SessionCache.h"

#include <mutex>

namespace server {

namespace {

/// Entries that are no longer trusted are swept out once there are this many.
constexpr std::size_t sweepAt = 100'000;

} // namespace

std::optional<PlayerKey> SessionCache::Find(const std::string& hash, engine::DateTime now) const {
    const std::shared_lock lock(mutex);
    const auto found = entries.find(hash);
    // An entry checked later than `now` is not used either. Trust ends at exactly 600 seconds:
    // checked at 12:00:00, an entry is found at 12:09:59 but not at 12:10:00.
    if (found == entries.end() || found->second.checked > now ||
        found->second.checked.AddSeconds(trustedSeconds) <= now) {
        return std::nullopt;
    }
    return found->second.player;
}

void SessionCache::Remember(const std::string& hash, PlayerKey player, engine::DateTime now) {
    const std::scoped_lock lock(mutex);
    if (entries.size() >= sweepAt) {
        // Only lapsed entries go, so the map can stay above the mark.
        std::erase_if(entries, [&](const auto& entry) {
            return entry.second.checked.AddSeconds(trustedSeconds) <= now;
        });
    }
    entries.insert_or_assign(hash, Entry{player, now});
}

void SessionCache::Forget(PlayerKey player) {
    const std::scoped_lock lock(mutex);
    std::erase_if(entries, [&](const auto& entry) { return entry.second.player == player; });
}

} // namespace server
