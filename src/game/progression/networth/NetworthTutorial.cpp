/*
 * Walks the player through the first rank-up with three pointer overlays. `Begin` starts one
 * routine, which polls the open window and the rank about ten times a second and passes them to
 * `RunSteps`; the flags `ftueOne` to `ftueThree` remember how far it has come. `SetActive` follows
 * the step, while `SetEnabled` hides the first and third overlays whenever the main screen is not
 * in the clear. Opening the investments after the third step marks completion in the player's save
 * data and ends the routine.
 */
#include "game/progression/networth/NetworthTutorial.h"

#include "engine/World.h"
#include "engine/ui/WindowStack.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/production/BusinessCanvasController.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/BottomBarController.h"
#include "game/shell/FTUEReborn.h"
#include "game/shell/TopBar.h"

namespace game {
namespace {

constexpr const char* completeStep = "NetworthComplete";

auto& Steps() {
    return GameHandler::GH->PlayerSave->FTUESteps;
}

void Show(ui::Window& overlay, const std::string& event) {
    AudioPlayer::FTUEFX();
    overlay.SetActive(true);
    PlayFabController::PFC->FTUEEvent(event);
}

// Used by the first and third steps. The third points at the investments button, so that has to be
// active.
void PrepareMainScreen() {
    Steps()["NetworthFTUEStart"] = true;
    engine::Find<BottomBarController>()->bottomInvestmentsButton.SetActive(true);
    engine::Find<BusinessCanvasController>()->OnBudsClick(false);
}

} // namespace

NetworthTutorial::NetworthTutorial(ui::Button& readyButton)
    : first(AddOverlay("networthFTUEOne", engine::Find<TopBar>()->networthButton)),
      second(AddOverlay("networthFTUETwo", readyButton)),
      third(AddOverlay("networthFTUEThree",
                       engine::Find<BottomBarController>()->bottomInvestmentsButton)) {}

ui::Window& NetworthTutorial::AddOverlay(const std::string& name, engine::Node& target) {
    auto& overlay = Add<ui::Window>(name, "progression/networth/TutorialStep", ui::Layer::Tutorial);
    overlay.Add<ui::Pointer>("pointer").SetTarget(target);
    // Counted after the overlay is added, so the members, built in the order of their declaration,
    // get steps 1, 2 and 3.
    overlay.SetTrait("step", ChildCount());
    overlay.SetActive(false);
    return overlay;
}

void NetworthTutorial::Start() {
    for (ui::Window* overlay : {&first, &second, &third}) {
        UIHandler::UIH->FTUEObjects.emplace_back(overlay);
    }
}

void NetworthTutorial::Begin() {
    // Looks for the key, not its value, so the entry must not be created before completion.
    // `ftueActive` is set in the test itself, which keeps later calls from starting a second
    // routine.
    if (!Steps().contains(completeStep) && !std::exchange(ftueActive, true)) {
        StartRoutine(NetworthFTUE());
    }
}

engine::Routine NetworthTutorial::NetworthFTUE() {
    while (ftueActive) {
        const std::string_view window = UIHandler::UIH->CurrentOpenWindow;
        RunSteps(window, GameHandler::GH->PlayerSave->NetworthLevel);
        // A step that points at the bars makes way for whatever window comes up meanwhile.
        const bool isClear = window == "Main" && !engine::Shared<ui::WindowStack>().Covering(
                                                     *engine::Find<BottomBarController>());
        first.SetEnabled(isClear);
        third.SetEnabled(isClear);
        co_await engine::Seconds{0.1};
    }
}

// Going back to the main screen without ranking up hides the second overlay but leaves `ftueTwo`
// false, so it shows again with the window; the first doesn't come back, as `ftueOne` stays set.
// The third needs the rank-up window to have been seen and the rank to have reached 1.
void NetworthTutorial::RunSteps(std::string_view window, int rank) {
    if (window == "Main" && rank == 0 && !ftueOne && !first.IsActive() &&
        !FTUEReborn::FTUEStepIsOpen()) {
        Show(first, "networth_ftue_one");
        PrepareMainScreen();
    }
    if (window == "Networth" && rank == 0 && !ftueTwo && !second.IsActive()) {
        first.SetActive(false);
        Show(second, "networth_ftue_two");
        ftueOne = true;
    }
    if (ftueOne && window != "Networth") {
        second.SetActive(false);
        ftueTwo = ftueTwo || window == "NetworthUpgrade";
    }
    if (window == "Main" && rank == 1 && ftueTwo && !std::exchange(ftueThree, true)) {
        Show(third, "networth_ftue_three");
        PrepareMainScreen();
    }
    if (window == "Investments" && ftueThree) {
        third.SetActive(false);
        Steps()[completeStep] = true;
        ftueActive = false;
        PlayFabController::PFC->FTUEEvent("networth_ftue_complete");
    }
}

} // namespace game
