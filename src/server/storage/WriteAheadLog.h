#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

/// Reads a database's write-ahead log as SQLite's recovery will, before SQLite does. SQLite drops a
/// damaged log, or its part from the damage on, without a word, and then writes over it; this tells
/// whether that would cost committed transactions.
///
/// It relies on the log being truncated at each checkpoint, as `Database` does, so that every frame
/// in it is newer than the database file.
std::optional<std::string> FindLostCommits(const std::filesystem::path& log);

} // namespace server
