#pragma once

#include "engine/DateTime.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

/// How fast new accounts may be made over the network: by one address, and by all together. A
/// client that keeps asking cannot fill the database with empty accounts.
class AccountLimit {
public:
    static constexpr int perAddressPerHour = 20;
    static constexpr int perSecond = 20;

    /// Counts a new account of a call from `address`, or refuses it with "TooManyAccounts". Calls
    /// from within the process, which have no address, are not limited.
    void Admit(const std::string& address, engine::DateTime now);

private:
    using Times = std::deque<engine::DateTime>;

    std::mutex mutex;
    Times everyone;
    std::unordered_map<std::string, Times> byAddress;
};

} // namespace server
