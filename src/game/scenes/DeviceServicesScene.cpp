/*
 * Adds the device banner, store services, notifications and debug options to the "Game" scene at
 * position 910, behind the parts numbered up to 900. The notifications are built without an
 * argument here, while the event scene passes EventNotices.
 */
#include "engine/Scene.h"
#include "game/shell/SROptions.h"
#include "game/shell/services/AppStore.h"
#include "game/shell/services/DeviceBanner.h"
#include "game/shell/services/LocalPushNotifications.h"
#include "game/shell/services/StoreServices.h"
#include "platform/Services.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 910, [](engine::Node& root) {
    root.Add<DeviceBanner>("DeviceBanner");
    root.Add<AppStore>("AppStore");
    root.Add<InAppUpdate>("InAppUpdate");
    root.Add<RatingsPrompt>("RatingsPrompt");
    root.Add<InitializeUGS>("InitializeUGS");
    root.Add<LocalPushNotifications>("LocalPushNotifications");
    SROptions::AddWithButton(root);
});

} // namespace
} // namespace game
