#pragma once

#include "platform/backend/BackendTransport.h"

#include <chrono>
#include <memory>
#include <string>

namespace platform {

/// A call is `POST /api/<endpoint>`, with the session token in a header.
inline constexpr const char* httpPathPrefix = "/api/";
inline constexpr const char* httpSessionHeader = "X-Session";

/// Talks to a `verdona-server` at "http://host:port" or "https://host:port". A call that has no
/// answer `timeout` after it was sent fails as "ServiceUnavailable".
/// Throws `std::invalid_argument` for any other form of address.
std::unique_ptr<BackendTransport>
OpenHttpTransport(const std::string& url,
                  std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace platform
