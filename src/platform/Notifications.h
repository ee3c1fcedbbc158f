#pragma once

#include "engine/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class Device;

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notice {
    std::string channel;
    std::string title;
    std::string text;
    /// On the device's local clock.
    engine::DateTime fireTime;
};

/// Stands in for the device's local notifications. The schedule is kept with the device's
/// preferences, so a notice that falls due while the program is closed is found at the next start.
class Notifications {
public:
    explicit Notifications(Device& device) : device(device) {}

    void RegisterChannel(NotificationChannel channel) { channels.push_back(std::move(channel)); }
    /// In place of the earlier schedule. Throws for a channel that has not been registered.
    void Schedule(const std::vector<Notice>& notices);
    void CancelAll();

    std::vector<Notice> Scheduled() const;
    /// The notice that would lie on top by now.
    std::optional<Notice> LatestDue(engine::DateTime now) const;

private:
    Device& device;
    std::vector<NotificationChannel> channels;
};

} // namespace platform
