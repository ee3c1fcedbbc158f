#pragma once

#include "platform/Device.h"

namespace app {

/// The device as a desktop provides it.
class DesktopDevice : public platform::Device {
public:
    explicit DesktopDevice(const std::filesystem::path& dataDirectory);

    void CopyToClipboard(const std::string& text) override;
    void OpenLink(const std::string& url) override;
};

} // namespace app
