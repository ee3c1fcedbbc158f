#pragma once

#include "platform/backend/BackendTransport.h"
#include "server/ServiceOptions.h"

#include <memory>
#include <string>

namespace server {

/// The backend for a game in a window, whose frames must wait neither for the disk nor for the
/// network: the server at `serverUrl`, or if that is empty a service of its own on a worker thread.
/// Throws a `std::exception` whose text is fit to show: an `OpenError` for a database that is
/// damaged, newer or in use, others for a bad address or bad content.
std::unique_ptr<platform::BackendTransport> OpenBackend(const std::string& serverUrl,
                                                        ServiceOptions options);

} // namespace server
