/*
 * Limits account creation with sliding windows: one list of times for all callers over the last
 * second, and one list per address over the last hour. Both checks come before the time is added
 * to either list, so a refused attempt does not count against later ones.
 */
#include "server/AccountLimit.h"

#include "server/Refusal.h"

#include <fmt/format.h>

#include <cmath>

namespace server {

namespace {

/// Forgets the times before `since`.
void Forget(std::deque<engine::DateTime>& times, engine::DateTime since) {
    while (!times.empty() && times.front() <= since) {
        times.pop_front();
    }
}

/// Sweeps out addresses that made no account within the hour, once this many are known.
constexpr std::size_t sweepAt = 10'000;

} // namespace

void AccountLimit::Admit(const std::string& address, engine::DateTime now) {
    if (address.empty()) {
        return;
    }
    const std::scoped_lock lock(mutex);
    const engine::DateTime hourAgo = now.AddHours(-1);
    Forget(everyone, now.AddSeconds(-1));
    if (everyone.size() >= perSecond) {
        throw Refusal("TooManyAccounts",
                      "Too many new accounts are being made just now; please try again in a "
                      "few seconds",
                      429);
    }
    if (byAddress.size() >= sweepAt) {
        // `back()` needs a list that is not empty. That holds because an emptied or new list
        // passes the check below and gets a time at once.
        std::erase_if(byAddress, [&](const auto& entry) { return entry.second.back() <= hourAgo; });
    }
    Times& mine = byAddress[address];
    Forget(mine, hourAgo);
    if (mine.size() >= perAddressPerHour) {
        // The oldest time is the first to leave the window: made at 12:10:30 and asked about at
        // 13:00:00, it has 10.5 minutes left, shown as 11.
        const double minutes = std::ceil((mine.front() - hourAgo).TotalSeconds() / 60);
        throw Refusal("TooManyAccounts",
                      fmt::format("This address has made {} accounts within the hour; please try "
                                  "again in {:.0f} minutes",
                                  mine.size(), minutes),
                      429);
    }
    mine.push_back(now);
    everyone.push_back(now);
}

} // namespace server
