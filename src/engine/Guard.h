#pragma once

#include "engine/Log.h"

#include <exception>

namespace engine {

/// Runs one step of the game. An exception is logged as a fault, and the frame goes on: a bug in
/// one feature must not cost the player the unsaved progress of all others.
template <class Step> void Guard(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log(LogLevel::Fault, error.what());
    }
}

} // namespace engine
