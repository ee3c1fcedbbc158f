/*
 * Finds the topmost open window from a table of registered ones and keeps the bars in step with
 * it. Each frame `Update` compares that name and the player's level with what was last shown, and
 * refreshes the top bar only when one of them differs; the bottom bar gets its rules every time. A
 * slower repeating task refreshes the locks and the tutorial flag. The table is shared storage,
 * which the static `Register` and `Close` reach without an instance.
 */
#include "game/shell/UIHandler.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/shell/BottomBarController.h"
#include "game/shell/MainScreen.h"
#include "game/shell/TopBar.h"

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
    "Achievements",
    "Prize Wheel",
};

/// Windows register while the scene is being built, some of them before the handler exists.
struct RegisteredWindows {
    // Slot n belongs to `windowNames[n]`, so the order of the names is the priority.
    std::array<engine::Handle<ui::Canvas>, std::size(windowNames)> byPriority;
    /// The topmost open window, as it stood at `engine::Node::FlagChanges` of `seen`: asked in
    /// every frame, it changes only as windows open and close.
    std::string_view topmost;
    std::optional<std::uint64_t> seen;
};

// For an unknown name `find` gives the end, and `at` then throws instead of reaching past the
// array. The reset is needed because the caller may put another window in the slot, which the
// cached name would miss.
engine::Handle<ui::Canvas>& SlotOf(std::string_view name) {
    const size_t priority = std::ranges::find(windowNames, name) - std::begin(windowNames);
    RegisteredWindows& registered = engine::Shared<RegisteredWindows>();
    registered.seen.reset();
    return registered.byPriority.at(priority);
}

bool IsOpen(const engine::Handle<ui::Canvas>& window) {
    return window && window->IsEnabled() && window->IsActive();
}

std::string_view TopmostWindow() {
    RegisteredWindows& registered = engine::Shared<RegisteredWindows>();
    // An empty `seen` equals no number, so the first call and the first one after a reset both
    // search.
    if (registered.seen != engine::Node::FlagChanges()) {
        const auto& windows = registered.byPriority;
        const auto open = std::ranges::find_if(windows, IsOpen);
        registered.topmost = open == windows.end() ? "Main" : windowNames[open - windows.begin()];
        registered.seen = engine::Node::FlagChanges();
    }
    return registered.topmost;
}

} // namespace

void UIHandler::Register(ui::Canvas& window, std::string_view name) {
    SlotOf(name) = window;
}

void UIHandler::Close(std::string_view name) {
    const auto* window = dynamic_cast<ui::Window*>(SlotOf(name).Get());
    // An empty slot, or a canvas that is no `ui::Window`, casts to null, and nothing is pressed.
    if (window && window->CloseButton()) {
        window->CloseButton()->Click();
    }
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
    Every(0.1, [this] { MonitorFTUESteps(); });
}

void UIHandler::Update() {
    const MagnorClasses::PlayerSave& save = *GameHandler::GH->PlayerSave;
    const std::string_view open = TopmostWindow();
    if (open != CurrentOpenWindow || save.PlayerLevel != shownLevel) {
        // Compared before the assignment below makes the two equal. In the first frame the empty
        // name differs from any result, so the top bar is filled at once.
        const bool windowChanged = open != CurrentOpenWindow;
        CurrentOpenWindow = open;
        shownLevel = save.PlayerLevel;
        TopBar& topBar = *engine::Find<TopBar>();
        topBar.playerlevelText.SetText(std::to_string(shownLevel));
        topBar.ApplyRules(open, shownLevel);
        if (windowChanged) {
            // Raised after the top bar is updated, so listeners find the new name and matching
            // buttons. A change of level alone does not raise it.
            WindowChanged.Raise();
        }
    }
    engine::Find<BottomBarController>()->ApplyRules(
        save, PlayFabController::PFC->_CatalogSettings->DailyRewardsActive);
}

void UIHandler::MonitorFTUESteps() {
    engine::Find<BottomBarController>()->ShowLocks(*GameHandler::GH->PlayerSave);
    // With no overlays listed the flag keeps its last value.
    if (!FTUEObjects.empty()) {
        ftueStepActive = std::ranges::any_of(
            FTUEObjects, [](const auto& overlay) { return overlay && overlay->IsActive(); });
    }
}

} // namespace game
