#pragma once

#include "engine/Json.h"
#include "platform/backend/BackendTransport.h"

#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

/// Wraps a transport to make chosen calls go wrong. A `name` is that of an endpoint
/// ("GetInventory") or of a server function ("SpendCash"); a new fault replaces the name's last.
class FaultyTransport final : public BackendTransport {
public:
    static constexpr int always = std::numeric_limits<int>::max();

    struct SentCall {
        std::string name;  ///< The server function's name, otherwise the endpoint.
        engine::Json body; ///< The server function's argument, otherwise the request.
    };

    explicit FaultyTransport(std::unique_ptr<BackendTransport> inner) : inner(std::move(inner)) {}

    /// While offline no call reaches the service and each fails as "ServiceUnavailable".
    void SetOffline(bool value) { offline = value; }
    /// The call does not reach the service and fails.
    void Fail(const std::string& name, int times = always,
              const std::string& code = "ServiceUnavailable");
    /// The call does not reach the service and succeeds with this text, well-formed or not.
    void Answer(const std::string& name, const std::string& body, int times = always);
    /// The service carries the call out, but its answer is lost: "ServiceUnavailable".
    void DropAnswer(const std::string& name, int times = always);
    /// The service carries the call out; its answer comes that many polls late, so later calls
    /// overtake it.
    void Delay(const std::string& name, int polls, int times = always);
    /// Like `Delay`, until `Release`.
    void Hold(const std::string& name, int times = always) { Delay(name, always, times); }
    /// Ends the name's fault and lets the next poll deliver the answers that it held back.
    void Release(const std::string& name);
    /// Ends every fault, the offline state included.
    void Heal();

    /// The most recent calls, oldest first, whether or not they reached the service.
    std::vector<SentCall> Calls() const;
    /// The bodies of the recent calls of that name.
    std::vector<engine::Json> Calls(const std::string& name) const;
    /// How many calls of that name were sent.
    int Count(const std::string& name) const;
    void ClearCalls();

    void Send(BackendRequest request, Handler handler) override;
    void Poll() override;
    std::size_t PendingCalls() const override { return pending.size(); }

private:
    struct Fault {
        int times = 0;
        bool reachesService = true;
        std::optional<BackendResponse> substitute;
        int delay = 0;
    };

    struct PendingCall {
        std::string endpoint;
        std::string name;
        Handler handler;
        std::optional<BackendResponse> answer;
        int delay = 0;
    };

    struct LoggedCall {
        std::string name;
        BackendRequest request;

        engine::Json Body() const;
    };

    Fault TakeFault(const std::string& endpoint, const std::string& name);
    void Log(const std::string& name, const BackendRequest& request);

    std::unique_ptr<BackendTransport> inner;
    bool offline = false;
    std::map<std::string, Fault> faults;
    std::list<PendingCall> pending;
    std::list<LoggedCall> log;
    std::map<std::string, int> counts;
};

} // namespace platform
