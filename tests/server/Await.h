#pragma once

#include "platform/backend/BackendClient.h"

namespace server {

/// How a call ended.
template <typename Result> struct Outcome {
    std::optional<Result> result;
    platform::BackendError error;

    /// Throws with the error's report if the call failed.
    const Result* operator->() const {
        if (!result) {
            throw std::runtime_error(error.Report());
        }
        return &*result;
    }
};

namespace detail {
template <typename Result> Result ResultOf(std::function<void(Result&)>);
template <typename Result> Result ResultOf(std::function<void(const Result&)>);
template <typename... Parameters>
std::tuple_element_t<sizeof...(Parameters) - 2, std::tuple<Parameters...>>
SuccessCallbackOf(void (platform::BackendClient::*)(Parameters...));
} // namespace detail

/// Makes one of the client's calls and waits for its answer.
template <typename Operation, typename... Request>
auto Await(platform::BackendClient& client, Operation operation, const Request&... request) {
    using Result = decltype(detail::ResultOf(detail::SuccessCallbackOf(operation)));
    Outcome<Result> outcome;
    const engine::Lifetime waiting;
    (client.*operation)(
        waiting, request..., [&](const Result& result) { outcome.result = result; },
        [&](const platform::BackendError& error) { outcome.error = error; });
    if (!client.WaitForPendingCalls(std::chrono::seconds(60))) {
        throw std::runtime_error("A call was never answered");
    }
    return outcome;
}

} // namespace server
