#pragma once

#include "engine/Random.h"
#include "server/CallQueue.h"
#include "server/ServiceOptions.h"
#include "server/storage/Storage.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace server {

/// The service's connections to its database, each with draws of its own. The embedded database
/// has one, whose calls follow each other through a `CallQueue`. A shared database has several,
/// and a call takes whichever is free, so that players who have nothing in common do not wait for
/// each other; the database makes calls of the same player wait (`Storage::LockPlayer`).
class StoragePool {
public:
    /// How many connections to a shared database a server opens at most.
    static constexpr std::size_t mostShared = 16;

    /// Opens the first connection, so that a database that cannot be used is reported now.
    explicit StoragePool(const ServiceOptions& options);
    ~StoragePool();

    /// Runs `work` on a connection that no other thread uses meanwhile.
    void Run(const std::function<void(Storage&, engine::Random&)>& work);

private:
    struct Slot {
        std::unique_ptr<Storage> storage;
        engine::Random random;
    };

    Slot* Take();
    void Give(Slot* slot);

    std::string sharedUrl;
    std::uint64_t seed;
    std::mutex mutex;
    std::condition_variable available;
    std::vector<std::unique_ptr<Slot>> connections;
    std::vector<Slot*> idle;
    /// Slots being opened, which count towards the most.
    std::size_t opening = 0;
    CallQueue queue;
};

} // namespace server
