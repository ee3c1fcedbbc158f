#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace platform {

/// One call as it travels to the service.
struct BackendRequest {
    std::string endpoint;
    std::string session; ///< Empty before the login.
    std::string body;    ///< JSON text.
    /// Where a call from the network came from; empty for one from within the process.
    std::string address;
};

/// The service's answer: the result with status 200, otherwise a `BackendError`.
struct BackendResponse {
    static constexpr int okStatus = 200;

    int status = okStatus;
    std::string body; ///< JSON text.

    static BackendResponse Failure(int status, const std::string& code, const std::string& message);
    /// What a call gets when the service cannot be reached or does not answer in time.
    static BackendResponse Unavailable(const std::string& message);
};

/// Carries calls to the backend service and their answers back. Used from the main loop only.
class BackendTransport {
public:
    /// The answer is the handler's own, so that one who keeps it need not copy its text.
    using Handler = std::function<void(BackendResponse&&)>;

    virtual ~BackendTransport() = default;

    /// Never waits and never runs the handler itself. Every call is answered exactly once.
    virtual void Send(BackendRequest request, Handler handler) = 0;
    /// Delivers the answers that have arrived, in the order of their calls. A call that a handler
    /// sends is answered by a later poll.
    virtual void Poll() = 0;
    /// The number of calls whose answer has not been delivered yet.
    virtual std::size_t PendingCalls() const = 0;
    /// Has `answered` run, on a thread of the transport's own, each time every call sent so far has
    /// its answer waiting, so that a loop that waits for them can take them at once; empty stops
    /// it. A transport without a thread of its own may never run it.
    virtual void WakeWhenAnswered(std::function<void()> answered) { (void)answered; }
};

} // namespace platform
