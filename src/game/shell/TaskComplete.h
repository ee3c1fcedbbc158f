#pragma once

#include "engine/ui/Window.h"

#include <deque>
#include <functional>

namespace game {

/// The toast that announces finished quests, one after the other.
class TaskComplete : public ui::Window {
public:
    /// Whether a window on top holds the toasts back; the main screen's chest and welcome
    /// windows by default.
    using Held = std::function<bool()>;
    TaskComplete();
    explicit TaskComplete(Held held);

    /// `rewardName` is looked up in the registry, such as "Epicchest".
    void BuildTaskCompleteItem(std::string type, std::string description, std::string rewardName,
                               std::string goal);
    void DisableTaskComplete() { SetEnabled(false); }

protected:
    void Update() override;

private:
    struct TaskCompleteItem {
        std::string type;
        std::string description;
        std::string rewardName;
        std::string goal;
    };

    ui::Image& taskCompleteReward = Add<ui::Image>("taskCompleteReward");
    ui::Text& taskCompleteDescription = Add<ui::Text>("taskCompleteDescription");
    std::deque<TaskCompleteItem> taskCompleteList;
    /// Until the next toast may show.
    float timer = 0;
    Held held;
};

} // namespace game
