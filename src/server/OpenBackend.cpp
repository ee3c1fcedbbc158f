#include "server/OpenBackend.h"

#include "platform/backend/HttpTransport.h"
#include "platform/backend/WorkerTransport.h"
#include "server/Service.h"

namespace server {

std::unique_ptr<platform::BackendTransport> OpenBackend(const std::string& serverUrl,
                                                        ServiceOptions options) {
    if (!serverUrl.empty()) {
        return platform::OpenHttpTransport(serverUrl);
    }
    return std::make_unique<platform::WorkerTransport>(
        [service = std::make_shared<Service>(std::move(options))](
            const platform::BackendRequest& request, auto) { return service->Handle(request); });
}

} // namespace server
