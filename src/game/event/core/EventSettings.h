#pragma once

#include "game/shell/settings/SettingsHost.h"

namespace game {

/// The main game's settings, sound and language window in the event scene. They differ in that
/// the choices live in the gateway's copy of the main save, which the event writes at once after a
/// switch; the volumes are kept in the event save too, and a new language reloads the event.
SettingsHost EventSettings();

} // namespace game
