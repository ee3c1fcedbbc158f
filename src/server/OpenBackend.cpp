#include "server/OpenBackend.h"

#include "platform/Device.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/WorkerTransport.h"
#include "server/Service.h"

#include <future>

namespace server {
namespace {

/// Set once a game has been kept beside the device's file.
constexpr const char* keptHere = "gameKeptHere";

/// What the device must be told of a service opened for it, once it is open.
struct DeviceService {
    std::shared_ptr<Service> service;
    bool adopted = false;
};

/// Opens the service, and takes over the account of a device that lost its identifier. Touches
/// no device, so that it can run on another thread.
DeviceService OpenFor(ServiceOptions options, bool deviceIsNew, const std::string& identifier) {
    const bool kept = !options.dataFolder.empty();
    DeviceService opened{std::make_shared<Service>(std::move(options))};
    opened.adopted = kept && deviceIsNew && opened.service->AdoptAccount(identifier);
    return opened;
}

/// The part of opening that reads the device, on the caller's thread.
ServiceOptions OptionsFor(ServiceOptions options, const platform::Device& device) {
    options.gameExpected =
        !options.dataFolder.empty() && !device.IsNew() && device.Preference(keptHere);
    return options;
}

/// The part of opening that writes to the device, on the caller's thread.
void TellDevice(const DeviceService& opened, bool kept, platform::Device& device) {
    if (opened.adopted) {
        device.notices.emplace_back("DeviceFileMissing title", "DeviceFileMissing");
    }
    if (kept) {
        device.SetPreference(keptHere, "1");
    }
}

} // namespace

std::shared_ptr<Service> OpenDeviceService(ServiceOptions options, platform::Device& device) {
    const bool kept = !options.dataFolder.empty();
    const DeviceService opened =
        OpenFor(OptionsFor(std::move(options), device), device.IsNew(), device.Identifier());
    TellDevice(opened, kept, device);
    return opened.service;
}

std::unique_ptr<platform::BackendTransport>
OpenBackend(const std::string& serverUrl, ServiceOptions options, platform::Device& device) {
    OpeningBackend opening = BeginOpeningBackend(serverUrl, std::move(options), device);
    opening.finish();
    return std::move(opening.transport);
}

OpeningBackend BeginOpeningBackend(const std::string& serverUrl, ServiceOptions options,
                                   platform::Device& device) {
    if (!serverUrl.empty()) {
        device.saveLocation = serverUrl;
        return {platform::OpenHttpTransport(serverUrl), [] {}};
    }
    device.saveLocation = options.dataFolder.string();
    const bool kept = !options.dataFolder.empty();
    std::shared_future<DeviceService> opened =
        std::async(std::launch::async, OpenFor, OptionsFor(std::move(options), device),
                   device.IsNew(), device.Identifier())
            .share();
    auto transport = std::make_unique<platform::WorkerTransport>(
        [opened](const platform::BackendRequest& request, auto) {
            try {
                return opened.get().service->Handle(request);
            } catch (const std::exception& error) {
                return platform::BackendResponse::Unavailable(error.what());
            }
        });
    return {std::move(transport),
            [opened, kept, &device] { TellDevice(opened.get(), kept, device); }};
}

} // namespace server
