#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

#include <array>
#include <optional>

namespace game {

/// The event's top bar, the main game's view on the event wallet: level, workers, cash and
/// diamonds; below it the three resources, the open building's first.
class EventTopBar : public engine::Component {
public:
    EventTopBar();
    /// 0 to 2, the building whose resource leads.
    void SetLeading(int building);
    /// The event save's level; again after each level-up.
    void ShowLevel();

    ui::Button& SettingsButton() { return settingsButton; }

protected:
    void Start() override;

private:
    void ShowCash();
    void ShowWorkers();
    void ShowResources();

    /// What a resource's text was last written from.
    struct ShownResource {
        double amount = 0;
        const char* language = nullptr;
        bool operator==(const ShownResource&) const = default;
    };
    std::array<std::optional<ShownResource>, 3> shownResources;
    /// Whether each resource's text was last marked locked; only this bar marks them.
    std::array<std::optional<bool>, 3> shownLocked;
    void ShowDiamonds();

    ui::Window& bar = Add<ui::Window>("EventTopBar", "shell/TopBar", ui::Layer::TopBar);
    ui::Button& levelButton = bar.Add<ui::Button>("playerlevelText");
    ui::Button& workersButton = bar.Add<ui::Button>("workerInfoButton");
    ui::Text& workersText = bar.Add<ui::Text>("workersText");
    ui::Button& cashButton = bar.Add<ui::Button>("topBarCashButton");
    ui::Text& cashText = bar.Add<ui::Text>("cashText");
    ui::Button& diamondsButton = bar.Add<ui::Button>("topBarDiamondsButton");
    ui::Text& diamondsText = bar.Add<ui::Text>("diamondsText");
    ui::Button& settingsButton = bar.Add<ui::Button>("settingsButton");
    ui::Window& midBar = Add<ui::Window>("EventMidBar", "shell/MidBar", ui::Layer::Bars);
    std::array<ui::Text*, 3> resourceTexts{&midBar.Add<ui::Text>("resourceAText"),
                                           &midBar.Add<ui::Text>("resourceBText"),
                                           &midBar.Add<ui::Text>("resourceCText")};
};

} // namespace game
