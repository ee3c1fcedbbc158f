#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace platform {

/// What a server said to a request, or why it could not be asked.
struct HttpAnswer {
    bool reached = false;
    int status = 0;
    std::string body;
    /// Why the server was not reached.
    std::string error;
};

/// One connection to a server, kept alive, for requests that go one after the other.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// A JSON `body` posted to `path`, with the session token in its header.
    virtual HttpAnswer Post(const std::string& path, const std::string& session,
                            const std::string& body, std::chrono::microseconds connectTimeout,
                            std::chrono::microseconds timeout) = 0;
    /// Ends the request in progress; thread-safe.
    virtual void Stop() = 0;
};

/// A client of the server at `origin`, such as "http://host:port" or "https://host:port".
std::unique_ptr<HttpClient> OpenHttpClient(const std::string& origin);

} // namespace platform
