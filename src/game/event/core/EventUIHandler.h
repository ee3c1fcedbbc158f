#pragma once

#include "engine/Component.h"
#include "engine/ui/Window.h"

#include <array>
#include <string_view>

namespace game {

/// The event scene's window registry, the event's own counterpart of the main scene's. It finds
/// the event's full-screen windows by their node names under the scene's root, so that a feature
/// only has to name its window after its panel; it hides them as the scene starts and, ten times a
/// second, publishes which of them is on top. The flying bonus and the level-complete window wait
/// for "Main".
class EventUIHandler : public engine::Component {
public:
    static inline engine::Instance<EventUIHandler> eUIHandler;

    /// The panels that give a name, in the order in which the first one open wins.
    struct Entry {
        std::string_view panel;
        std::string_view name;
    };
    static constexpr std::array<Entry, 18> windows{{
        {"eInfoWindowCanvas", "Info Window"},
        {"eProductionBoostCanvas", "Production Boost"},
        {"eLootChestCanvas", "Loot Chest"},
        {"ePawnshopCanvas", "Pawn Shop"},
        {"ePurchases", "Purchases"},
        {"eCurrentTaskCanvas", "Current Task"},
        {"eQuestRecap", "Quest Recap"},
        {"eWorkerInfoCanvas", "Worker Info"},
        {"eTaskCompleteCanvas", "Task Complete"},
        {"eLevelCompleteCanvas", "Level Complete"},
        {"ePuffVideoCanvas", "Puff Video"},
        {"returnHomeCanvas", "Return Home"},
        {"timeTravelActiveCanvas", "Time Travel Active"},
        {"eOverview", "Event Overview"},
        {"eNotEnoughCash", "Not Enough Cash"},
        {"eBuildingUpgrade", "Building Upgrade"},
        {"eCardUpgrade", "Card Upgrade"},
        {"eChestInfo", "Chest Info"},
    }};

    /// The name of the top window: "Main" when none is open, "Welcome Back" while only that is.
    /// At most a tenth of a second behind the windows.
    std::string_view CurrentWindow = "Main";
    /// Whether nothing covers the event's main screen.
    bool MainIsOnTop() const { return CurrentWindow.find("Main") != std::string_view::npos; }

    /// The window of that panel name, if the scene holds one.
    ui::Canvas* Panel(std::string_view panel) const;

protected:
    void OnCreate() override;
    void Start() override;

private:
    void Publish();

    std::array<engine::Handle<ui::Canvas>, windows.size()> panels;
    engine::Handle<ui::Canvas> welcomeBack;
};

} // namespace game
