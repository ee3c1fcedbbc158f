#include "platform/Notifications.h"

#include "engine/Json.h"
#include "platform/Device.h"

#include <memory>
#include <mutex>

namespace platform {
namespace {

constexpr const char* scheduleKey = "notices";

struct StoredNotice : Notice {
    ENGINE_RECORD(StoredNotice, channel, title, text, fireTime);
};

/// The schedule as last read, beside the text that it was read from. The schedule changes only as
/// the game leaves, and a return that reloads the game reads it as the old scene regains the focus
/// and again as the new scene starts.
struct LastRead {
    std::mutex guard;
    std::string text;
    std::shared_ptr<const std::vector<Notice>> notices;
};

std::shared_ptr<const std::vector<Notice>> ReadSchedule(const Device& device) {
    static LastRead last;
    std::string text = device.Preference(scheduleKey).value_or("[]");
    {
        const std::scoped_lock lock(last.guard);
        if (last.notices && last.text == text) {
            return last.notices;
        }
    }
    std::vector<Notice> notices;
    try {
        const auto stored = engine::FromJson<std::vector<StoredNotice>>(engine::ParseJson(text));
        notices.assign(stored.begin(), stored.end());
    } catch (const engine::JsonError&) {
        // A damaged schedule costs a reminder, and is replaced on leaving.
    }
    auto read = std::make_shared<const std::vector<Notice>>(std::move(notices));
    const std::scoped_lock lock(last.guard);
    last.text = std::move(text);
    last.notices = read;
    return read;
}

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
    return *ReadSchedule(device);
}

std::optional<Notice> Notifications::LatestDue(engine::DateTime now) const {
    const Notice* latest = nullptr;
    const auto scheduled = ReadSchedule(device);
    for (const Notice& notice : *scheduled) {
        if (notice.fireTime <= now && (!latest || notice.fireTime > latest->fireTime)) {
            latest = &notice;
        }
    }
    return latest ? std::optional<Notice>(*latest) : std::nullopt;
}

} // namespace platform
