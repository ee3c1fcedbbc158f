#pragma once

#include "game/backend/PlayFabController.h"

#include <fmt/format.h>

namespace game {

/// Writes a line only while the gateway's debug switch is on.
template <class... Args> void DebugLog(fmt::format_string<Args...> line, Args&&... args) {
    if (PlayFabController::PFC->isDebug) {
        engine::Log(fmt::format(line, std::forward<Args>(args)...));
    }
}

} // namespace game
