// The game's client of remote servers, with the network and encryption libraries it needs, loaded
// only when the game plays on a server, so that those libraries do not lengthen every start.

#include "platform/backend/HttpClient.h"

extern "C" {

/// The caller owns the client, and keeps this library loaded while it lives.
__attribute__((visibility("default"))) platform::HttpClient*
VerdonaOpenHttpClient(const std::string& origin) {
    return platform::OpenHttpClient(origin).release();
}
}
