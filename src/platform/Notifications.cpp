#include "platform/Notifications.h"

#include "engine/Json.h"
#include "platform/Device.h"

namespace platform {
namespace {

constexpr const char* scheduleKey = "notices";

struct StoredNotice : Notice {
    ENGINE_RECORD(StoredNotice, channel, title, text, fireTime);
};

} // namespace

void Notifications::Schedule(const std::vector<Notice>& notices) {
    std::vector<StoredNotice> stored;
    for (const Notice& notice : notices) {
        if (std::ranges::count(channels, notice.channel, &NotificationChannel::id) == 0) {
            throw std::invalid_argument("no notification channel " + notice.channel);
        }
        stored.push_back({notice});
    }
    device.SetPreference(scheduleKey, engine::ToJsonText(stored));
}

void Notifications::CancelAll() {
    Schedule({});
}

std::vector<Notice> Notifications::Scheduled() const {
    try {
        const auto stored = engine::FromJson<std::vector<StoredNotice>>(
            engine::ParseJson(device.Preference(scheduleKey).value_or("[]")));
        return {stored.begin(), stored.end()};
    } catch (const engine::JsonError&) {
        // A damaged schedule costs a reminder, and is replaced on leaving.
        return {};
    }
}

std::optional<Notice> Notifications::LatestDue(engine::DateTime now) const {
    std::optional<Notice> latest;
    for (const Notice& notice : Scheduled()) {
        if (notice.fireTime <= now && (!latest || notice.fireTime > latest->fireTime)) {
            latest = notice;
        }
    }
    return latest;
}

} // namespace platform
