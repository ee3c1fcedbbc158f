#pragma once

#include "engine/Component.h"
#include "game/shell/services/NoticePlan.h"
#include "platform/Notifications.h"

#include <functional>

namespace game {

/// Calls the player back. Notices exist only while the player is away: leaving schedules them all
/// anew and coming back cancels them, after the latest that fell due has been put up as a banner.
class LocalPushNotifications : public engine::Component {
public:
    /// What the scene holds as the player leaves, and whether a notice that fell due can be put
    /// up in it; the live event's scene hands in its own.
    struct Host {
        std::function<LeavingState()> gather;
        bool presents = true;
        /// Only the main scene holds the export race, whose missing notice is reported.
        bool reportsMissingRace = true;
    };
    static Host MainGame();

    explicit LocalPushNotifications(Host host = MainGame());

protected:
    void Start() override { OnReturn(); }
    void OnApplicationFocus(bool focused) override;

private:
    void OnReturn();
    engine::Routine Present(platform::Notice notice);
    static void OnNoticeOpened(const std::string& channel);

    Host host;
    platform::Notifications notifications;
};

} // namespace game
