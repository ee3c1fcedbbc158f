#pragma once

#include "engine/Clock.h"
#include "engine/Paths.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace server {

struct ServiceOptions {
    std::filesystem::path contentFolder = engine::ContentDirectory();
    /// Where the database is, unless `database` names one, and the outbox. Empty keeps the database
    /// in memory, for as long as the service lives.
    std::filesystem::path dataFolder;
    /// The address of a PostgreSQL database (`postgresql://...`) that several servers share, in
    /// place of the embedded one. It may hold a password, so it is never shown.
    std::string database;
    /// Whether the data folder is known to have held a game, so that a missing database is a lost
    /// one rather than a new one.
    bool gameExpected = false;
    /// Whether a call waits until its writes are on the disk. Only tests switch this off.
    bool durable = true;
    /// Server time, read once a call on the thread that runs it. Null for the system's clock.
    const engine::Clock* clock = nullptr;
    /// Makes the draws repeatable. Session tokens never depend on it.
    std::optional<std::uint64_t> seed;
    /// Whether receipts of the test store, which takes no money, are honoured.
    bool acceptTestReceipts = true;
    /// How many computer players stand on the boards beside the real ones.
    int rivals = 300;
};

} // namespace server
