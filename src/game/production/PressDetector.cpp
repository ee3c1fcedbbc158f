#include "game/production/PressDetector.h"

#include "engine/World.h"

namespace game {
namespace {

constexpr float trigger = 0.1f;

} // namespace

PressDetector::PressDetector(ui::Button& button, std::function<void()> action)
    : action(std::move(action)) {
    button.Pressed.Subscribe(this, [this] {
        StopAllRoutines();
        StartRoutine(Repeat());
    });
    button.Released.Subscribe(this, &PressDetector::StopAllRoutines);
}

void PressDetector::OnApplicationFocus(bool focused) {
    if (!focused) {
        StopAllRoutines();
    }
}

engine::Routine PressDetector::Repeat() {
    for (float timer = 0;;) {
        co_await engine::NextFrame{};
        timer += engine::DeltaTime();
        if (timer > trigger) {
            timer -= trigger;
            action();
        }
    }
}

} // namespace game
