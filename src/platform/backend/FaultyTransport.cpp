/*
 * Passes calls on to an inner transport while making chosen ones fail, lose their answer or arrive
 * late. Sending logs the call, takes a matching fault and queues an entry with its own copy of the
 * delay; the answer is filled in at once or when the inner transport delivers it. Polling hands
 * answered entries to their handlers in the order of the calls, except those still delayed.
 */
#include "platform/backend/FaultyTransport.h"

namespace platform {

namespace {

/// A month of automatic play sends far more saves than memory holds.
constexpr std::size_t loggedCallLimit = 2000;

bool IsFunctionCall(const BackendRequest& request) {
    return request.endpoint == "ExecuteFunction";
}

std::string NameOf(const BackendRequest& request) {
    if (!IsFunctionCall(request)) {
        return request.endpoint;
    }
    // A body that does not parse yields a value that is no object instead of throwing, so it falls
    // back to the endpoint, as does a missing or non-text name.
    auto body = engine::Json::parse(request.body, nullptr, false);
    return body.is_object() && body["name"].is_string() ? body["name"].get<std::string>()
                                                        : request.endpoint;
}

} // namespace

void FaultyTransport::Fail(const std::string& name, int times, const std::string& code) {
    const int status = code == "ServiceUnavailable" ? 503 : 400;
    faults[name] = {times, false,
                    BackendResponse::Failure(status, code, "The call was made to fail"), 0};
}

void FaultyTransport::Answer(const std::string& name, const std::string& body, int times) {
    faults[name] = {times, false, BackendResponse{BackendResponse::okStatus, body}, 0};
}

void FaultyTransport::DropAnswer(const std::string& name, int times) {
    faults[name] = {times, true, BackendResponse::Unavailable("The answer was lost"), 0};
}

void FaultyTransport::Delay(const std::string& name, int polls, int times) {
    faults[name] = {times, true, std::nullopt, polls};
}

void FaultyTransport::Release(const std::string& name) {
    faults.erase(name);
    // Calls already sent carry their own delay, so erasing the fault alone would leave them held.
    for (PendingCall& call : pending) {
        if (call.name == name || call.endpoint == name) {
            call.delay = 0;
        }
    }
}

void FaultyTransport::Heal() {
    offline = false;
    faults.clear();
    for (PendingCall& call : pending) {
        call.delay = 0;
    }
}

engine::Json FaultyTransport::LoggedCall::Body() const {
    auto body = engine::Json::parse(request.body, nullptr, false);
    return name == request.endpoint ? body : body["argument"];
}

std::vector<FaultyTransport::SentCall> FaultyTransport::Calls() const {
    std::vector<SentCall> calls;
    for (const LoggedCall& call : log) {
        calls.push_back({call.name, call.Body()});
    }
    return calls;
}

std::vector<engine::Json> FaultyTransport::Calls(const std::string& name) const {
    std::vector<engine::Json> bodies;
    for (const LoggedCall& call : log) {
        if (call.name == name) {
            bodies.push_back(call.Body());
        }
    }
    return bodies;
}

int FaultyTransport::Count(const std::string& name) const {
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

void FaultyTransport::ClearCalls() {
    log.clear();
    counts.clear();
}

void FaultyTransport::Send(BackendRequest request, Handler handler) {
    const std::string name = NameOf(request);
    Log(name, request);

    const Fault fault = TakeFault(request.endpoint, name);
    // The callback below keeps this iterator until the answer comes; a list leaves it valid while
    // other entries are added or removed.
    const auto call = pending.insert(pending.end(),
                                     {request.endpoint, name, std::move(handler), {}, fault.delay});
    if (!fault.reachesService) {
        call->answer = fault.substitute;
        return;
    }
    inner->Send(std::move(request),
                [call, substitute = fault.substitute](BackendResponse&& answer) {
                    if (substitute) {
                        call->answer = *substitute;
                    } else {
                        call->answer = std::move(answer);
                    }
                });
}

void FaultyTransport::Poll() {
    inner->Poll();
    std::list<PendingCall> due;
    // Stops at the first call without an answer, so that later ones do not overtake it; a delayed
    // call is passed over instead. A delay of 2 falls to 1 and then 0 on two polls, and the third
    // delivers.
    for (auto next = pending.begin(); next != pending.end() && next->answer;) {
        const auto call = next++;
        if (call->delay <= 0) {
            due.splice(due.end(), pending, call);
        } else if (call->delay != always) {
            --call->delay;
        }
    }
    // Handlers run after the scan and from a separate list, so a call that one of them sends waits
    // for a later poll.
    for (PendingCall& call : due) {
        call.handler(std::move(*call.answer));
    }
}

FaultyTransport::Fault FaultyTransport::TakeFault(const std::string& endpoint,
                                                  const std::string& name) {
    // Being offline comes before the faults and leaves their remaining times untouched.
    if (offline) {
        return {1, false, BackendResponse::Unavailable("The device is offline"), 0};
    }
    // The function's name goes before its endpoint, and a used-up fault is skipped, so one on
    // "ExecuteFunction" can still apply.
    for (const std::string& key : {name, endpoint}) {
        if (const auto found = faults.find(key); found != faults.end() && found->second.times > 0) {
            --found->second.times;
            return found->second;
        }
    }
    return {};
}

void FaultyTransport::Log(const std::string& name, const BackendRequest& request) {
    ++counts[name];
    log.push_back({name, {request.endpoint, {}, request.body}});
    // Only the log is trimmed: after 2001 calls of one name the count is 2001, while the log holds
    // the last 2000.
    if (log.size() > loggedCallLimit) {
        log.pop_front();
    }
}

} // namespace platform
