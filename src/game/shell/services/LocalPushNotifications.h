#pragma once

#include "engine/Component.h"
#include "platform/Notifications.h"

namespace game {

/// Calls the player back. Notices exist only while the player is away: leaving schedules them all
/// anew and coming back cancels them, after the latest that fell due has been put up as a banner.
class LocalPushNotifications : public engine::Component {
public:
    LocalPushNotifications();

protected:
    void Start() override { OnReturn(); }
    void OnApplicationFocus(bool focused) override;

private:
    void OnReturn();
    engine::Routine Present(platform::Notice notice);
    static void OnNoticeOpened(const std::string& channel);

    platform::Notifications notifications;
};

} // namespace game
