/*
 * Queues finished quests and shows them one at a time. Update takes the next one when the timer
 * has run out, the toast before is closed and no window holds it back; a timed call closes it
 * again. While held, items wait in the queue and none is dropped.
 */
#include "game/shell/TaskComplete.h"

#include "engine/World.h"
#include "game/core/ResourceRef.h"
#include "game/shell/UIHandler.h"

namespace game {
namespace {

constexpr float animationTime = 2.7F;
constexpr float delayBetweenPopups = 0.5F;

/// A toast waits while one of these is on top.
constexpr std::string_view undisturbedWindows[] = {
    "Loot Chest",       "Welcome Back",      "Card Upgrade Effect", "NetworthUpgrade",
    "Connection Error", "Train Event Claim", "Building Upgrade",
};

} // namespace

TaskComplete::TaskComplete()
    : TaskComplete([] {
          return std::ranges::count(undisturbedWindows, UIHandler::UIH->CurrentOpenWindow) > 0;
      }) {}

TaskComplete::TaskComplete(Held held)
    : Window("shell/TaskComplete", ui::Layer::Notice), held(std::move(held)) {
    SetEnabled(false);
}

void TaskComplete::BuildTaskCompleteItem(std::string type, std::string description,
                                         std::string rewardName, std::string goal) {
    taskCompleteList.push_back(
        {std::move(type), std::move(description), std::move(rewardName), std::move(goal)});
    // A new item waits at least 0.1 seconds, and a longer wait that is already running is kept.
    timer = std::max(timer, 0.1F);
}

void TaskComplete::Update() {
    timer -= engine::DeltaTime();
    if (taskCompleteList.empty() || timer > 0 || IsEnabled() || held()) {
        return;
    }
    taskCompleteReward.SetSprite(ResourceRef::IconOf(taskCompleteList.front().rewardName));
    taskCompleteDescription.SetText(taskCompleteList.front().description);
    taskCompleteList.pop_front();
    SetEnabled(true);
    After(animationTime, [this] { DisableTaskComplete(); });
    // Counts from the opening: 2.7 seconds on screen and 0.5 of pause make 3.2 until the next.
    timer = animationTime + delayBetweenPopups;
}

} // namespace game
