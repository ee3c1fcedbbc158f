#include "server/HttpServer.h"
#include "platform/backend/HttpTransport.h"
#include "server/Await.h"
#include "server/Service.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

using namespace std::chrono_literals;
using platform::BackendClient;

/// A connection to the loopback that sends the start of a request and then stalls.
class StalledClient {
public:
    explicit StalledClient(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            send(socket, "POST /api/GetTime HTTP/1.1\r\n", 28, MSG_NOSIGNAL) != 28) {
            throw std::runtime_error("Cannot connect to the server");
        }
    }
    StalledClient(const StalledClient&) = delete;
    StalledClient& operator=(const StalledClient&) = delete;
    ~StalledClient() { close(socket); }

    /// Whether the server has closed the connection, waiting at most `limit` for it.
    bool Closed(std::chrono::milliseconds limit) const {
        pollfd entry{socket, POLLIN, 0};
        char byte = 0;
        return poll(&entry, 1, static_cast<int>(limit.count())) > 0 &&
               recv(socket, &byte, 1, MSG_DONTWAIT) <= 0;
    }

private:
    int socket;
};

TEST(HttpServer, StalledConnectionsHoldUpNoOneAndAreClosedAtTheirDeadline) {
    Service service({});
    const HttpServer http(service, "127.0.0.1", 0, {.requestDeadline = 1s});
    const int port = std::stoi(http.Url().substr(http.Url().rfind(':') + 1));
    std::vector<std::unique_ptr<StalledClient>> stalled;
    for (int number = 0; number < 64; ++number) {
        stalled.push_back(std::make_unique<StalledClient>(port));
    }

    BackendClient client(platform::OpenHttpTransport(http.Url(), 500ms));
    ASSERT_EQ(Await(client, &BackendClient::LoginWithDevice, "device", true).error.code, "");
    for (int call = 0; call < 20; ++call) {
        EXPECT_EQ(Await(client, &BackendClient::GetTime).error.code, "") << call;
    }
    for (const auto& each : stalled) {
        EXPECT_TRUE(each->Closed(2s));
    }
}

} // namespace
} // namespace server
