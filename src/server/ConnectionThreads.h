#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// Serves each connection on a thread of its own, up to a limit, so that slow or idle clients hold
/// up no one else. Connections beyond the limit wait for a thread.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(std::size_t mostThreads) : mostThreads(mostThreads) {}
    ~ConnectionThreads() override;

    void enqueue(std::function<void()> work) override;
    void shutdown() override;

    /// Whether a connection is waiting for a thread, so that idle ones should make room.
    bool Crowded();

private:
    void Serve();

    const std::size_t mostThreads;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queued;
    std::vector<std::thread> threads;
    std::size_t idle = 0;
    bool stopping = false;
};

} // namespace server
