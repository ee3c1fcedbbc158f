#include "platform/backend/BackendTransport.h"

#include "engine/Json.h"

namespace platform {

BackendResponse BackendResponse::Failure(int status, const std::string& code,
                                         const std::string& message) {
    const engine::Json error{{"code", code}, {"message", message}};
    // A message may quote what a client sent, which need not be valid UTF-8.
    return {status, engine::DumpJson(error)};
}

BackendResponse BackendResponse::Unavailable(const std::string& message) {
    return Failure(503, "ServiceUnavailable", message);
}

} // namespace platform
