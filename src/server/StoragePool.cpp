/*
 * Lends a storage and its random source to one piece of work at a time. The embedded database has
 * a single slot, which work reaches through a queue. A shared one has up to `mostShared` slots,
 * opened when none is idle and given back after use.
 */
#include "server/StoragePool.h"

#include "server/storage/SharedDatabase.h"

#include <random>

namespace server {

StoragePool::StoragePool(const ServiceOptions& options)
    : sharedUrl(options.database), seed(options.seed ? *options.seed : std::random_device()()) {
    auto storage =
        sharedUrl.empty()
            ? std::make_unique<Storage>(options.dataFolder, options.durable, options.gameExpected)
            : std::make_unique<Storage>(OpenSharedDatabase(sharedUrl));
    connections.push_back(std::make_unique<Slot>(Slot{std::move(storage), engine::Random(seed)}));
    // `connections` owns the slots and `idle` only points to them; each slot is allocated on its
    // own, so its address survives growth of the list.
    idle.push_back(connections.back().get());
}

StoragePool::~StoragePool() = default;

void StoragePool::Run(const std::function<void(Storage&, engine::Random&)>& work) {
    if (sharedUrl.empty()) {
        Slot& only = *connections.front();
        queue.Run([&] { work(*only.storage, only.random); });
        return;
    }
    Slot* slot = Take();
    try {
        work(*slot->storage, slot->random);
    } catch (...) {
        // Given back after a failure too, or the pool would run out of slots.
        Give(slot);
        throw;
    }
    Give(slot);
}

StoragePool::Slot* StoragePool::Take() {
    std::unique_lock lock(mutex);
    if (idle.empty() && connections.size() + opening < mostShared) {
        // With seed 7, two connections and one being opened, the new one draws from seed 10 and
        // does not repeat the first one's draws.
        const std::uint64_t draws = seed + connections.size() + opening;
        // Counted before the lock is released, so that threads opening connections at the same
        // time stay within the limit together. Connecting is slow, and others can take and give
        // slots meanwhile.
        ++opening;
        lock.unlock();
        std::unique_ptr<Slot> added;
        try {
            added = std::make_unique<Slot>(Slot{
                std::make_unique<Storage>(OpenSharedDatabase(sharedUrl)), engine::Random(draws)});
        } catch (...) {
            lock.lock();
            --opening;
            throw;
        }
        lock.lock();
        --opening;
        connections.push_back(std::move(added));
        // Goes straight to the caller and enters `idle` only through `Give`.
        return connections.back().get();
    }
    available.wait(lock, [&] { return !idle.empty(); });
    Slot* slot = idle.back();
    idle.pop_back();
    return slot;
}

void StoragePool::Give(Slot* slot) {
    {
        const std::scoped_lock lock(mutex);
        idle.push_back(slot);
    }
    available.notify_one();
}

} // namespace server
