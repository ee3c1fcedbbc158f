#pragma once

#include <filesystem>
#include <optional>

namespace SQLite {
class Database;
}

namespace server {

/// Copies of a data folder's database in its folder `backups`, made while the game runs, so that a
/// database that is damaged or lost its log can be replaced by the newest sound one.
class Backups {
public:
    static constexpr int kept = 4;

    explicit Backups(const std::filesystem::path& dataFolder);

    /// Copies the connection's database in one consistent step, then forgets the oldest copies
    /// beyond `kept`. A copy that is cut short leaves the others as they were.
    void Make(SQLite::Database& connection) const;
    bool Any() const;
    /// The newest copy that opens and passes a check.
    std::optional<std::filesystem::path> NewestSound() const;

private:
    std::filesystem::path folder;
};

/// Puts `backup` in the place of the database of `dataFolder`, whose files are moved, not deleted,
/// into a folder of their own that is returned. Throws `OpenError` when the folder is in use.
std::filesystem::path RestoreBackup(const std::filesystem::path& dataFolder,
                                    const std::filesystem::path& backup);

} // namespace server
