#pragma once

#include "platform/backend/BackendTransport.h"
#include "server/ServiceOptions.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Device;
}

namespace server {

class Service;

/// The service of a game that keeps its save on the device, in `options.dataFolder`, as `device`
/// knows it. A folder in which a game was kept, by the device's word, may not seem new. A device
/// that lost its identifier beside an account goes on with that account, and is told so in its
/// notices. Throws as `Service` does.
std::shared_ptr<Service> OpenDeviceService(ServiceOptions options, platform::Device& device);

/// The backend for a game in a window, whose frames must wait neither for the disk nor for the
/// network: the server at `serverUrl`, or if that is empty a service of its own on a worker thread.
/// Throws a `std::exception` whose text is fit to show: an `OpenError` for a database that is
/// damaged, newer or in use, others for a bad address or bad content.
std::unique_ptr<platform::BackendTransport>
OpenBackend(const std::string& serverUrl, ServiceOptions options, platform::Device& device);

/// A backend that is still opening: the service of its own reads its content and its database on
/// a thread, while the caller makes the window. Calls sent meanwhile wait on the worker thread.
struct OpeningBackend {
    std::unique_ptr<platform::BackendTransport> transport;
    /// Waits until the service is open, and tells the device what opening found. Throws what
    /// `OpenBackend` throws; until it has returned, the game must not be shown.
    std::function<void()> finish;
};

/// `OpenBackend`, begun.
OpeningBackend BeginOpeningBackend(const std::string& serverUrl, ServiceOptions options,
                                   platform::Device& device);

} // namespace server
