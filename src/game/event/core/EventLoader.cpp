/*
 * Shows a loading picture while the event's scene loads behind it. The routine begun in Start
 * holds the finished scene back until the shortest show is over, then lets it take over, or
 * returns to the main game when there is no scene to load. A timer animates the caption meanwhile.
 */
#include "game/event/core/EventLoader.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/event/core/EventController.h"
#include "platform/Localization.h"

#include <algorithm>

namespace game {
namespace {

/// However fast the scene loads, the picture plays this long.
constexpr double shortestShow = 5;
constexpr double dotSeconds = 0.2;
/// A load waiting for its activation stops here.
constexpr float heldBack = 0.9f;
constexpr int mostDots = 4;

} // namespace

EventLoader::EventLoader() : Window("event/EventLoader", ui::Layer::Page) {
    loadingText.SetActive(false);
    progressBar.SetActive(false);
}

void EventLoader::Start() {
    StartRoutine(AnimateAndLoad());
}

engine::Routine EventLoader::AnimateAndLoad() {
    const engine::RoutineHandle dots = Every(dotSeconds, [this] { AnimationDots(); });
    const auto& calendar = EventController::Instace;
    std::shared_ptr<engine::SceneLoad> load;
    if (calendar && calendar->CurrentEvent &&
        engine::SceneExists(calendar->CurrentEvent->SceneName)) {
        caption = platform::Translate(
            "Event Loading", {{"name", platform::Translate(calendar->CurrentEvent->DisplayName)}});
        loadingText.SetText(caption);
        loadingText.SetActive(true);
        load = engine::World::Current().LoadScene(calendar->CurrentEvent->SceneName);
        // Switched off before the routine first waits, so that a quick load cannot replace this
        // scene during the shortest show.
        load->allowActivation = false;
    }
    progressBar.SetValue(0);
    progressBar.SetActive(true);
    co_await engine::Seconds{shortestShow};
    if (!load) {
        // Nothing to enter: back to the main game, which starts afresh.
        PlayFabController::PFC->ReloadGame();
        co_return;
    }
    while (!load->isDone) {
        // A held load stops at 0.9, so 0.45 shows as half; the clamp covers the values beyond that
        // after activation.
        progressBar.SetValue(std::clamp(load->progress / heldBack, 0.f, 1.f));
        if (load->progress >= heldBack && !load->allowActivation) {
            // The dots stop before the new caption is set, or the next tick would add to it.
            dots.Stop();
            caption = platform::Translate("Event Activating");
            loadingText.SetText(caption);
            load->allowActivation = true;
        }
        co_await engine::NextFrame{};
    }
    progressBar.SetValue(1);
}

void EventLoader::AnimationDots() {
    const std::string& text = loadingText.GetText();
    // In "Loading.." the last other character is at 6 of 9, which leaves two dots. A fifth tick
    // removes all four, so one round takes a second.
    const auto kept = text.find_last_not_of('.');
    const std::size_t dots = kept == std::string::npos ? text.size() : text.size() - kept - 1;
    loadingText.SetText(dots < mostDots ? text + "." : text.substr(0, text.size() - dots));
}

} // namespace game
