#pragma once

#include "engine/Json.h"
#include "game/core/GameHandler.h"

/// Values that the rewards keep as JSON text among the save's runtime variables.
namespace game {

/// An empty value when the entry is missing or unreadable.
template <class T> T ReadRuntimeValue(const std::string& key) {
    const auto& variables = GameHandler::GH->PlayerSave->RuntimeVariables;
    return engine::TryFromJsonText<T>(variables.value_or(key, "null")).value_or(T{});
}

template <class T> void WriteRuntimeValue(const std::string& key, const T& value) {
    GameHandler::GH->PlayerSave->RuntimeVariables[key] = engine::ToJsonText(value);
}

} // namespace game
