/*
 * Carries calls to a server over HTTP by queueing them in a worker, which calls back to make each
 * exchange through the one client. A call's time runs from when it was sent. Running out of time,
 * failing to connect and a gateway's error all become the same kind of unavailable response, so
 * handlers need not tell them apart.
 */
#include "platform/backend/HttpTransport.h"

#include "platform/backend/HttpClient.h"
#include "platform/backend/WorkerTransport.h"

#include <atomic>
#include <regex>

namespace platform {

namespace {

using namespace std::chrono_literals;

/// Connecting cannot be interrupted, so this also bounds how long closing the game can take.
constexpr std::chrono::microseconds longestConnect = 3s;

std::string CheckedOrigin(const std::string& url) {
    // The outer group leaves out the closing slash, so the origin comes out the same with or
    // without it; a further path does not match and throws.
    static const std::regex form(R"((https?://([A-Za-z0-9._-]+|\[[0-9a-fA-F:]+\])(:\d{1,5})?)/?)");
    std::smatch match;
    if (!std::regex_match(url, match, form)) {
        throw std::invalid_argument("\"" + url +
                                    "\" is not a server address like http://host:port");
    }
    return match[1];
}

class HttpTransport final : public BackendTransport {
public:
    HttpTransport(const std::string& url, std::chrono::milliseconds timeout)
        // One connection serves all of the game's calls, which go one after the other.
        : client(OpenHttpClient(CheckedOrigin(url))), timeout(timeout) {}

    ~HttpTransport() override {
        // The flag goes first, so that once the request in progress is stopped, calls still queued
        // are refused without being posted.
        closing = true;
        client->Stop();
    }

    void Send(BackendRequest request, Handler handler) override {
        worker.Send(std::move(request), std::move(handler));
    }
    void Poll() override { worker.Poll(); }
    std::size_t PendingCalls() const override { return worker.PendingCalls(); }

private:
    BackendResponse Exchange(const BackendRequest& request, WorkerTransport::TimePoint sent) {
        // Time spent in the queue counts, or the calls behind a silent one would each wait in turn.
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            sent + timeout - std::chrono::steady_clock::now());
        if (closing || left <= 0s) {
            return BackendResponse::Unavailable("The server did not answer in time");
        }
        // With a timeout of 10 s and 4 s spent queued, 6 s are left: the request gets all of them,
        // but connecting at most 3 s.
        HttpAnswer answer = client->Post(httpPathPrefix + request.endpoint, request.session,
                                         request.body, std::min(left, longestConnect), left);
        if (!answer.reached) {
            return BackendResponse::Unavailable("The server cannot be reached (" + answer.error +
                                                ")");
        }
        // A proxy's body need not be a `BackendError`, so it is dropped for 502 to 504; other
        // statuses, such as 400, pass on with theirs.
        const bool proxyLostServer = answer.status >= 502 && answer.status <= 504;
        if (proxyLostServer) {
            return BackendResponse::Unavailable("The server is not running");
        }
        return {answer.status, std::move(answer.body)};
    }

    std::unique_ptr<HttpClient> client;
    std::chrono::milliseconds timeout;
    std::atomic<bool> closing = false;
    // Declared last and so destroyed first, while the client, the timeout and the flag that
    // `Exchange` uses still exist.
    WorkerTransport worker{
        [this](const auto& request, auto sent) { return Exchange(request, sent); }};
};

} // namespace

std::unique_ptr<BackendTransport> OpenHttpTransport(const std::string& url,
                                                    std::chrono::milliseconds timeout) {
    return std::make_unique<HttpTransport>(url, timeout);
}

} // namespace platform
