#pragma once

#include <stdexcept>
#include <string>

namespace server {

/// Why the service cannot start on a data folder. `what()` is fit to show to the player.
class OpenError : public std::runtime_error {
public:
    enum class Reason { Inaccessible, InUse, Damaged, NewerVersion };

    OpenError(Reason reason, const std::string& message)
        : std::runtime_error(message), reason(reason) {}

    Reason reason;
};

} // namespace server
