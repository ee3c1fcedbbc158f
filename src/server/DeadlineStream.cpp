/*
 * Gives the HTTP library a socket whose waits all draw on one deadline. Reads go through a buffer
 * that is refilled by a single recv once it is empty, while writes go straight to the socket until
 * everything is sent. Both wait in Await, which turns the time left into a poll timeout;
 * AwaitRequest alone waits by a limit of its own.
 */
#include "server/DeadlineStream.h"

#include <arpa/inet.h>
#include <poll.h>

#include <algorithm>
#include <cstring>

namespace server {

namespace {

void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}

// True also when poll reports an error or a hang-up, which the following recv or send then brings
// to light.
bool Poll(socket_t socket, short events, int milliseconds) {
    pollfd entry{socket, events, 0};
    int ready = 0;
    do {
        ready = poll(&entry, 1, milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

} // namespace

// Bytes left in the buffer may already begin the next request, and poll on the socket would not
// see them.
bool DeadlineStream::AwaitRequest(std::chrono::milliseconds limit) {
    return bufferStart < bufferEnd || Poll(descriptor, POLLIN, static_cast<int>(limit.count()));
}

bool DeadlineStream::Await(short events) const {
    // Rounded up, so 0.4 ms left waits 1 ms instead of not at all. The check for more than zero
    // also keeps a negative timeout from poll, which would wait without end.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 && Poll(descriptor, events, static_cast<int>(left));
}

bool DeadlineStream::is_readable() const {
    return bufferStart < bufferEnd || Await(POLLIN);
}

bool DeadlineStream::is_writable() const {
    return Await(POLLOUT);
}

ssize_t DeadlineStream::read(char* pointer, size_t size) {
    if (bufferStart == bufferEnd) {
        if (!Await(POLLIN)) {
            return -1;
        }
        const ssize_t received = recv(descriptor, buffer.data(), buffer.size(), 0);
        if (received <= 0) {
            return received;
        }
        bufferStart = 0;
        bufferEnd = static_cast<std::size_t>(received);
    }
    // May return less than asked. If 300 bytes arrived and 1 is wanted, bufferStart moves to 1 and
    // the other 299 serve later reads without a system call.
    const std::size_t taken = std::min(size, bufferEnd - bufferStart);
    std::memcpy(pointer, buffer.data() + bufferStart, taken);
    bufferStart += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t DeadlineStream::write(const char* pointer, size_t size) {
    std::size_t sent = 0;
    while (sent < size) {
        if (!Await(POLLOUT)) {
            return -1;
        }
        const ssize_t written = send(descriptor, pointer + sent, size - sent, MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR && errno != EAGAIN) {
            return -1;
        }
        // An interrupted or blocked send counts as nothing sent and goes back to Await; cast as it
        // is, -1 would become a huge size.
        sent += static_cast<std::size_t>(std::max<ssize_t>(written, 0));
    }
    return static_cast<ssize_t>(sent);
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, ip, port);
    }
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, ip, port);
    }
}

} // namespace server
