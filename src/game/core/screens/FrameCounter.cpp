/*
 * Counts frames until more than one second of frame time has gone by, then shows the count and
 * starts again. An average joins the text once ten earlier counts are held.
 */
#include "game/core/screens/FrameCounter.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"

#include <numeric>

namespace game {
namespace {

constexpr size_t averagedSamples = 10;

} // namespace

void FrameCounter::Update() {
    SetEnabled(PlayFabController::PFC->displayFPS);
    if (IsEnabled()) {
        DisplayFramesPerSecond();
    }
}

void FrameCounter::DisplayFramesPerSecond() {
    fpsTimer += engine::DeltaTime();
    ++frameCount;
    if (fpsTimer <= 1) {
        return;
    }
    std::string text = "FPS: " + std::to_string(frameCount);
    if (fpsAverage.size() == averagedSamples) {
        const double sum = std::accumulate(fpsAverage.begin(), fpsAverage.end(), 0.0);
        text += " AVG: " + std::to_string(engine::RoundToInt(sum / averagedSamples));
        fpsAverage.pop_front();
    }
    fpsText.SetText(text);
    // Pushed after the text is built, so the average leaves out the count shown beside it. The
    // oldest was popped above, which keeps ten at most.
    fpsAverage.push_back(std::exchange(frameCount, 0));
    fpsTimer = 0;
}

} // namespace game
