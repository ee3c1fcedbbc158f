#pragma once

#include "platform/backend/BackendTransport.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace platform {

/// Runs a blocking exchange on a thread of its own, one call after the other, so that the frame
/// loop waits neither for the disk nor for the network.
class WorkerTransport : public BackendTransport {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    /// Answers a request that was sent at the given moment. Must not throw.
    using Exchange = std::function<BackendResponse(const BackendRequest&, TimePoint sent)>;

    explicit WorkerTransport(Exchange exchange);
    /// Passes the calls still queued through the exchange; their handlers do not run.
    ~WorkerTransport() override;

    void Send(BackendRequest request, Handler handler) override;
    void Poll() override;
    std::size_t PendingCalls() const override { return handlers.size(); }
    void WakeWhenAnswered(std::function<void()> answered) override;

private:
    struct QueuedCall {
        BackendRequest request;
        TimePoint sent;
    };

    void Work(const std::stop_token& stop);

    Exchange exchange;
    std::deque<Handler> handlers; ///< Main loop only.

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<QueuedCall> calls;
    std::deque<BackendResponse> answers;
    std::function<void()> answered;
    std::jthread worker;
};

} // namespace platform
