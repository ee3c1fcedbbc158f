#pragma once

#include "engine/World.h"
#include "platform/Services.h"

namespace game {

/// One run of the game, from the start of the program to its end. The window, the script player and
/// the tests all host the game through this.
class GameRun {
public:
    GameRun(platform::BackendClient& backend, platform::Audio& audio, platform::Device& device,
            const engine::Clock& deviceClock, std::uint64_t seed,
            const std::string& firstScene = "Loading");

    void Frame(double seconds);
    engine::World& World() { return world; }

private:
    platform::Services services;
    engine::World world;
};

} // namespace game
