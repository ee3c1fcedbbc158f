#include "server/HttpServer.h"

#include "platform/backend/HttpTransport.h"
#include "server/ConnectionThreads.h"
#include "server/DeadlineStream.h"
#include "server/JsonLimits.h"
#include "server/RecoveryPage.h"
#include "server/Service.h"

#include <fmt/format.h>
#include <httplib.h>

namespace server {

namespace {

using platform::BackendResponse;

/// A client gets to read its refusal only once it has sent everything, so an oversized body is
/// read on, and thrown away, up to this size.
constexpr std::size_t largestDrainedBytes = 16 * largestRequestBytes;

void Respond(httplib::Response& response, const BackendResponse& answer) {
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
}

/// Keeps one byte more than the service accepts, which is enough for it to refuse the request.
std::optional<std::string> ReadBody(const httplib::ContentReader& reader) {
    std::string body;
    std::size_t received = 0;
    const bool complete = reader([&](const char* data, std::size_t size) {
        body.append(data, std::min(size, largestRequestBytes + 1 - body.size()));
        received += size;
        return received <= largestDrainedBytes;
    });
    return complete || body.size() > largestRequestBytes ? std::optional(std::move(body))
                                                         : std::nullopt;
}

/// Turns away all but calls before their bodies are read, which the library would do without a
/// limit.
httplib::Server::HandlerResponse ScreenRequest(const httplib::Request& request,
                                               httplib::Response& response) {
    if (request.path == recoveryPath && (request.method == "GET" || request.method == "POST")) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    if (request.method == "POST" && request.path.starts_with(platform::httpPathPrefix) &&
        request.path.size() <= 200 && request.path.find_first_of("\r\n") == std::string::npos &&
        !request.is_multipart_form_data()) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    Respond(response, BackendResponse::Failure(404, "EndpointNotFound",
                                               "A call is a POST of JSON to /api/<endpoint>"));
    return httplib::Server::HandlerResponse::Handled;
}

/// The library's server, with a thread for each connection and a deadline for each request.
class Listener final : public httplib::Server {
public:
    explicit Listener(const HttpOptions& options) : options(options) {
        new_task_queue = [this] {
            threads = new ConnectionThreads(this->options.mostConnections);
            return threads;
        };
    }

    /// The library listens with room for only a few connections that are yet to be accepted, which
    /// makes many players who connect at once wait for seconds. Listening again widens it.
    void WidenBacklog() const { ::listen(svr_sock_, SOMAXCONN); }

private:
    static constexpr auto idleSlice = std::chrono::milliseconds(100);

    bool process_and_close_socket(socket_t socket) override {
        DeadlineStream stream(socket);
        bool closed = false;
        while (!closed && AwaitRequest(stream)) {
            stream.SetDeadline(DeadlineStream::Clock::now() + options.requestDeadline);
            // A request that ran out of time has been answered as malformed, if at all.
            if (!process_request(stream, !is_running(), closed, nullptr) || stream.Expired()) {
                break;
            }
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return true;
    }

    /// Waits for the next request while the server runs and no other connection needs the thread.
    bool AwaitRequest(DeadlineStream& stream) const {
        for (auto left = options.idleTimeout; left > std::chrono::milliseconds(0);
             left -= idleSlice) {
            if (stream.AwaitRequest(std::min(left, idleSlice))) {
                return true;
            }
            if (!is_running() || threads->Crowded()) {
                return false;
            }
        }
        return false;
    }

    HttpOptions options;
    ConnectionThreads* threads = nullptr;
};

} // namespace

HttpServer::HttpServer(Service& service, const std::string& host, int port, HttpOptions options)
    : http(std::make_unique<Listener>(options)) {
    http->set_tcp_nodelay(true);
    // The library's default lets a second server share the port unnoticed.
    http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    http->set_pre_routing_handler(ScreenRequest);
    http->Post(std::string(platform::httpPathPrefix) + "(.*)",
               [&service](const httplib::Request& request, httplib::Response& response,
                          const httplib::ContentReader& reader) {
                   std::optional<std::string> body = ReadBody(reader);
                   Respond(
                       response,
                       body ? service.Handle({request.matches[1],
                                              request.get_header_value(platform::httpSessionHeader),
                                              std::move(*body), request.remote_addr})
                            : BackendResponse::Failure(400, "InvalidRequest",
                                                       "The request was cut short"));
               });

    const auto recovery = [&service](const httplib::Request& request, httplib::Response& response) {
        ServeRecoveryPage(service, request, response);
    };
    http->Get(recoveryPath, recovery);
    http->Post(recoveryPath, recovery);

    const int boundPort =
        port == 0 ? http->bind_to_any_port(host) : (http->bind_to_port(host, port) ? port : -1);
    if (boundPort < 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", host, port));
    }
    static_cast<Listener&>(*http).WidenBacklog();
    url = fmt::format("http://{}:{}", host, boundPort);
    listener = std::jthread([this] { http->listen_after_bind(); });
    // Stopping has no effect on a server that is not running yet.
    while (!http->is_running()) {
        std::this_thread::yield();
    }
}

HttpServer::~HttpServer() {
    http->stop();
}

} // namespace server
