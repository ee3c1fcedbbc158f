#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"
#include "game/core/Formatting.h"

#include <optional>

namespace game {

/// The main scene's way into the live event: the bottom bar's button from level 7, and the panel
/// with the countdown, the enter button and what the event's track and first place hold.
class EventEntryPanel : public ui::Window {
public:
    static constexpr int eventLevel = 7;

    EventEntryPanel();

    void OpenMainEventEnter();
    void CloseMainEventEnter();

protected:
    void Start() override;
    void Update() override;

private:
    void BuildEventRewards();
    void ShowButton();

    ui::Text& countdownText = Add<ui::Text>("countdownText");
    ui::Button& enterButton = Add<ui::Button>("enterButton");
    ui::Text& eventNameText = Add<ui::Text>("eventNameText");
    engine::Node& milestones = Add("milestones");
    engine::Node& firstPlace = Add("firstPlace");
    int shownSeconds = -1;
    /// What the bar's countdown was last made from.
    std::optional<TimeLeftKey> shownTimeKey;
};

} // namespace game
