#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

namespace server {

/// A connection's socket as the HTTP library reads and writes it, with a deadline for all of a
/// request rather than for each read: a client that sends a byte now and then cannot hold on.
class DeadlineStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    explicit DeadlineStream(socket_t socket) : descriptor(socket) {}

    void SetDeadline(Clock::time_point when) { deadline = when; }
    bool Expired() const { return Clock::now() >= deadline; }
    /// Waits until the next request begins, for at most `limit`; false if it did not.
    bool AwaitRequest(std::chrono::milliseconds limit);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* pointer, size_t size) override;
    ssize_t write(const char* pointer, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return descriptor; }

private:
    /// Waits for the socket until the deadline; false when it has passed.
    bool Await(short events) const;

    socket_t descriptor;
    Clock::time_point deadline = Clock::now();
    /// Headers are read a byte at a time, so reads from the socket are buffered.
    std::array<char, 4096> buffer{};
    std::size_t bufferStart = 0;
    std::size_t bufferEnd = 0;
};

} // namespace server
