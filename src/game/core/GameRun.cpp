/*
 * Joins the services and the world into one running game: a frame polls the backend as it begins,
 * steps the world and then refreshes the window stack.
 */
#include "game/core/GameRun.h"

#include "engine/ui/WindowStack.h"
#include "platform/backend/BackendClient.h"

namespace game {

GameRun::GameRun(platform::BackendClient& backend, platform::Audio& audio, platform::Device& device,
                 const engine::Clock& deviceClock, std::uint64_t seed,
                 const std::string& firstScene)
    : services(backend, audio, device), world(deviceClock, seed) {
    // Subscribed before the first scene loads. The backend is held by reference, so it must
    // outlive the world.
    world.FrameBegan.Subscribe(world.Root(), [&backend] { backend.Poll(); });
    world.LoadScene(firstScene);
}

void GameRun::Frame(double seconds) {
    world.Frame(seconds);
    world.Shared<ui::WindowStack>().Refresh();
}

} // namespace game
