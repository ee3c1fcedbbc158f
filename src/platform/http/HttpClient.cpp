/*
 * Posts JSON through one cpp-httplib client per origin and turns the result into an `HttpAnswer`.
 * A failure to get a response becomes an error text in the answer, while an HTTP status, even 404,
 * counts as reached.
 */
#include "platform/backend/HttpClient.h"

#include "platform/backend/HttpTransport.h"

#include <httplib.h>

namespace platform {
namespace {

class LibraryClient final : public HttpClient {
public:
    explicit LibraryClient(const std::string& origin) : client(origin) {
        client.set_tcp_nodelay(true);
        // Later calls can reuse the open connection instead of connecting again.
        client.set_keep_alive(true);
    }

    HttpAnswer Post(const std::string& path, const std::string& session, const std::string& body,
                    std::chrono::microseconds connectTimeout,
                    std::chrono::microseconds timeout) override {
        // Set anew each time, because the limits come with the call while the client lives on.
        client.set_connection_timeout(connectTimeout);
        client.set_write_timeout(timeout);
        client.set_read_timeout(timeout);
        httplib::Result result =
            client.Post(path, {{httpSessionHeader, session}}, body, "application/json");
        if (!result) {
            return {.error = to_string(result.error())};
        }
        return {.reached = true, .status = result->status, .body = std::move(result->body)};
    }

    void Stop() override { client.stop(); }

private:
    httplib::Client client;
};

} // namespace

std::unique_ptr<HttpClient> OpenHttpClient(const std::string& origin) {
    return std::make_unique<LibraryClient>(origin);
}

} // namespace platform
