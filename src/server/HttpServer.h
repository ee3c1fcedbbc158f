#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

class Service;

/// Serves a service over HTTP, on threads of its own, for as long as this lives.
class HttpServer {
public:
    /// Port 0 takes any free one. Throws `std::runtime_error` if the address cannot be listened on.
    HttpServer(Service& service, const std::string& host, int port);
    /// Lets the calls in progress finish.
    ~HttpServer();

    const std::string& Url() const { return url; }

private:
    std::unique_ptr<httplib::Server> http;
    std::string url;
    std::jthread listener;
};

} // namespace server
