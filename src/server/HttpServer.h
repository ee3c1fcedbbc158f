#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

class Service;

struct HttpOptions {
    /// How long a client has to send all of a request, once it has begun, and to take the answer.
    std::chrono::milliseconds requestDeadline = std::chrono::seconds(10);
    /// How long a connection is kept open for the next request.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(5);
    /// Connections served at once, each on a thread; more wait for one.
    std::size_t mostConnections = 1024;
};

/// Serves a service over HTTP, on threads of its own, for as long as this lives.
class HttpServer {
public:
    /// Port 0 takes any free one. Throws `std::runtime_error` if the address cannot be listened on.
    HttpServer(Service& service, const std::string& host, int port, HttpOptions options = {});
    /// Lets the calls in progress finish.
    ~HttpServer();

    const std::string& Url() const { return url; }

private:
    std::unique_ptr<httplib::Server> http;
    std::string url;
    std::jthread listener;
};

} // namespace server
