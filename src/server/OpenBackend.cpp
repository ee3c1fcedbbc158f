#include "server/OpenBackend.h"

#include "platform/Device.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/WorkerTransport.h"
#include "server/Service.h"

namespace server {
namespace {

/// Set once a game has been kept beside the device's file.
constexpr const char* keptHere = "gameKeptHere";

} // namespace

std::shared_ptr<Service> OpenDeviceService(ServiceOptions options, platform::Device& device) {
    const bool kept = !options.dataFolder.empty();
    options.gameExpected = kept && !device.IsNew() && device.Preference(keptHere);
    auto service = std::make_shared<Service>(std::move(options));
    if (kept) {
        if (device.IsNew() && service->AdoptAccount(device.Identifier())) {
            device.notices.emplace_back("DeviceFileMissing title", "DeviceFileMissing");
        }
        device.SetPreference(keptHere, "1");
    }
    return service;
}

std::unique_ptr<platform::BackendTransport>
OpenBackend(const std::string& serverUrl, ServiceOptions options, platform::Device& device) {
    if (!serverUrl.empty()) {
        device.saveLocation = serverUrl;
        return platform::OpenHttpTransport(serverUrl);
    }
    device.saveLocation = options.dataFolder.string();
    return std::make_unique<platform::WorkerTransport>(
        [service = OpenDeviceService(std::move(options), device)](
            const platform::BackendRequest& request, auto) { return service->Handle(request); });
}

} // namespace server
