#include "game/shell/UIHandler.h"

#include "engine/World.h"
#include "game/shell/MainScreen.h"

namespace game {
namespace {

/// With several windows open, the earliest of these gives the name.
constexpr std::string_view windowNames[] = {
    "Pawnshop",
    "Networth Rewards",
    "Name Change",
    "Production Info",
    "Card Upgrade Effect",
    "Card Upgrade",
    "Production Boost",
    "Investments",
    "Research",
    "Level Complete",
    "Worker Info",
    "Quest Info",
    "Quest Recap",
    "NetworthUpgrade",
    "Networth",
    "Puff Video",
    "Time Travel Active",
    "Leaderboards",
    "Loot Chest",
    "New Super Manager",
    "Welcome Back",
    "Purchases",
    "Feedback",
    "Connection Error",
    "Leaderboard Rewards",
    "Title News",
    "Settings Menu",
    "Daily",
    "Last Chance",
    "Train Event",
    "Train Event Claim",
    "Main Event Enter",
    "Not Enough Cash",
    "Chest Info",
    "Building Upgrade",
    "Factory Swap Production",
    "Factory Storage",
    "Factory Lane Upgrade",
    "Factory Storage Upgrade",
    "Factory Lane Unlock",
    "Factory Lane Resources",
};

/// Windows register while the scene is being built, some of them before the handler exists.
struct RegisteredWindows {
    std::array<engine::Handle<ui::Canvas>, std::size(windowNames)> byPriority;
};

} // namespace

void UIHandler::Register(ui::Canvas& window, std::string_view name) {
    const size_t priority = std::ranges::find(windowNames, name) - std::begin(windowNames);
    engine::Shared<RegisteredWindows>().byPriority.at(priority) = window;
}

void UIHandler::MainCanvasToggle(bool toggle) {
    MainScreen& screen = *engine::Find<MainScreen>();
    screen.mainBottomBarCanvas.SetEnabled(toggle);
    screen.mainBusinessCanvas.SetEnabled(toggle);
    screen.mainQuestCanvas.SetEnabled(toggle);
    screen.mainMidBarCanvas.SetEnabled(toggle);
}

void UIHandler::OnCreate() {
    UIH = this;
}

void UIHandler::Update() {
    const auto& windows = engine::Shared<RegisteredWindows>().byPriority;
    const auto open = std::ranges::find_if(windows, [](const auto& window) {
        return window && window->IsEnabled() && window->IsActive();
    });
    CurrentOpenWindow = open == windows.end() ? "Main" : windowNames[open - windows.begin()];
}

} // namespace game
