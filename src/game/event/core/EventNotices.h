#pragma once

#include "game/shell/services/LocalPushNotifications.h"

namespace game {

/// The main game's notices, scheduled from the event's scene. The main scene is gone, so only the
/// notices whose source outlives it are planned: from the gateway's save, the calendar and the
/// event's capped catch-up. A notice that fell due is left to no screen here.
LocalPushNotifications::Host EventNotices();

} // namespace game
