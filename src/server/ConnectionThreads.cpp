/*
 * A thread pool that grows on demand: a thread starts only when the idle ones cannot cover the
 * queue, and then stays until shutdown.
 */
#include "server/ConnectionThreads.h"

namespace server {

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> work) {
    const std::scoped_lock lock(mutex);
    queued.push_back(std::move(work));
    // A notified thread counts as idle until it has the lock again, hence the comparison with the
    // queue: one idle thread and two queued items start another thread.
    if (idle >= queued.size() || threads.size() >= mostThreads) {
        wake.notify_one();
        return;
    }
    threads.emplace_back([this] { Serve(); });
}

void ConnectionThreads::shutdown() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

bool ConnectionThreads::Crowded() {
    const std::scoped_lock lock(mutex);
    return !queued.empty();
}

void ConnectionThreads::Serve() {
    std::unique_lock lock(mutex);
    for (;;) {
        ++idle;
        wake.wait(lock, [this] { return stopping || !queued.empty(); });
        --idle;
        // Empty here means stopping, so work still queued at shutdown is run first.
        if (queued.empty()) {
            return;
        }
        std::function<void()> work = std::move(queued.front());
        queued.pop_front();
        lock.unlock();
        work();
        lock.lock();
    }
}

} // namespace server
