/*
 * Makes dated copies of an open SQLite database, prunes the old ones, finds the newest that passes
 * the check, and puts a copy back in the database's place. Copying and restoring both write under
 * a temporary name and rename last, so a file cut short does not take a final name. Pruning and
 * choosing go by the time in the names.
 */
#include "server/storage/Backups.h"

#include "server/storage/Database.h"
#include "server/storage/FolderLock.h"

#include <SQLiteCpp/Backup.h>
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr const char* prefix = "verdona-";
constexpr const char* extension = ".db";

// Fixed width with the largest unit first, so that sorting the names as text sorts them by time.
std::string Stamp() {
    return fmt::format("{:%Y%m%dT%H%M%S}",
                       std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

/// Newest first: the names hold the time.
std::vector<fs::path> Copies(const fs::path& folder) {
    std::vector<fs::path> copies;
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(extension)) {
            copies.push_back(entry.path());
        }
    }
    std::ranges::sort(copies, std::greater{});
    return copies;
}

void MakePrivate(const fs::path& file) {
    std::error_code ignored;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
}

} // namespace

Backups::Backups(const fs::path& dataFolder) : folder(dataFolder / "backups") {}

void Backups::Make(SQLite::Database& connection) const {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    const fs::path copy = folder / (prefix + Stamp() + extension);
    const fs::path draft = fs::path(copy) += ".partial";
    // Leftovers under this name would otherwise be opened as the target.
    fs::remove(draft);
    {
        SQLite::Database target(draft.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        MakePrivate(draft);
        SQLite::Backup(target, connection).executeStep();
        // The copied header carries the source's write-ahead mode; switching it off leaves a copy
        // that is one file. The block then closes it before the rename.
        target.exec("PRAGMA journal_mode = DELETE");
    }
    fs::rename(draft, copy);
    const std::vector<fs::path> copies = Copies(folder);
    // The new copy already counts here: with four kept, a fifth puts the oldest at index 4, which
    // goes.
    for (std::size_t old = kept; old < copies.size(); ++old) {
        fs::remove(copies[old]);
    }
}

bool Backups::Any() const {
    return !Copies(folder).empty();
}

std::optional<fs::path> Backups::NewestSound() const {
    for (const fs::path& copy : Copies(folder)) {
        if (Database::IsSound(copy)) {
            return copy;
        }
    }
    return std::nullopt;
}

fs::path RestoreBackup(const fs::path& dataFolder, const fs::path& backup) {
    const FolderLock lock(dataFolder);
    const fs::path aside = dataFolder / "damaged" / Stamp();
    fs::create_directories(aside);
    fs::permissions(aside.parent_path(), fs::perms::owner_all);
    const std::string database = Database::fileName;
    // The log and index must move too, or SQLite would find the old log beside the restored file.
    for (const std::string& name : {database, database + "-wal", database + "-shm"}) {
        if (fs::exists(dataFolder / name)) {
            fs::rename(dataFolder / name, aside / name);
        }
    }
    const fs::path draft = dataFolder / (database + ".restoring");
    fs::copy_file(backup, draft, fs::copy_options::overwrite_existing);
    MakePrivate(draft);
    fs::rename(draft, dataFolder / database);
    return aside;
}

} // namespace server
