#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace server {

/// Why the service cannot start on a data folder. `what()` is fit to show to the player.
class OpenError : public std::runtime_error {
public:
    enum class Reason { Inaccessible, InUse, Damaged, NewerVersion };

    OpenError(Reason reason, const std::string& message,
              std::optional<std::filesystem::path> backup = std::nullopt)
        : std::runtime_error(message), reason(reason), backup(std::move(backup)) {}

    Reason reason;
    /// For a damaged database: the newest sound backup, which `RestoreBackup` puts in its place.
    std::optional<std::filesystem::path> backup;
};

} // namespace server
