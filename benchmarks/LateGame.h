#pragma once

#include "tools/rig/Rig.h"

namespace bench {

/// Gives the rig's player a save at level 20 in which all 36 lines run, from cycles of seconds to
/// cycles of a frame. Leaves the game closed.
void StoreLateGame(drive::Rig& rig);
/// Stores that save and plays it until the main screen stands.
void StartLateGame(drive::Rig& rig);

} // namespace bench
