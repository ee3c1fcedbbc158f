#pragma once

#include "platform/backend/BackendTransport.h"

#include <deque>
#include <memory>

namespace server {

class Service;

/// Calls a service in the same process, without threads: a call is carried out as it is sent and
/// answered by the next poll, so a run can be repeated exactly.
class EmbeddedTransport final : public platform::BackendTransport {
public:
    explicit EmbeddedTransport(std::shared_ptr<Service> service) : service(std::move(service)) {}

    void Send(platform::BackendRequest request, Handler handler) override;
    void Poll() override;
    std::size_t PendingCalls() const override { return answers.size(); }

    /// The time that the service took to answer, on the calling thread, so that a measure can tell
    /// the game's own work from the service's, which shares its thread here.
    double AnsweringSeconds() const { return answering; }

private:
    std::shared_ptr<Service> service;
    double answering = 0;
    std::deque<std::pair<Handler, platform::BackendResponse>> answers;
};

} // namespace server
