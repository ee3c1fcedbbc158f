/*
 * Runs the super manager tutorial as a poll: ten times a second SuperManagerFTUE looks at which
 * window is open and has ShowStep point at the control to press next. The roster's `ftueStep` is
 * shared: ShowStep sets it, opening the line window or the roster raises it, and reaching the
 * number of steps ends the tutorial. The done flag lives in the global variables, from where the
 * handler saves it.
 */
#include "game/cards/supermanagers/ManagerTutorial.h"

#include "engine/World.h"
#include "engine/ui/WindowStack.h"
#include "game/cards/supermanagers/SuperManager.h"
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/cards/supermanagers/SuperManagerWindow.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/production/BuildingPage.h"
#include "game/production/Business.h"
#include "game/production/BusinessCanvasController.h"
#include "game/production/BusinessHandler.h"
#include "game/production/InfoWindow.h"
#include "game/production/LineRow.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

namespace game {
namespace {

constexpr const char* doneKey = "SuperManagerFTUE";
// In the order of `steps` in the class; ShowStep uses one index for both.
constexpr std::array stepTerms{"ManagerTutorialOpenLine", "ManagerTutorialOpenRoster",
                               "ManagerTutorialAssign"};

/// Inactive until the line can take a manager.
ui::Button& FirstManagerButton() {
    return engine::Find<BusinessHandler>()->resourceA1->row.Made().managerButton;
}

bool IsOnMainScreen() {
    return UIHandler::UIH->CurrentOpenWindow == "Main" && !GameHandler::GH->IsScreenOccupied;
}

} // namespace

ManagerTutorial::ManagerTutorial(SuperManagerHandler& roster, SuperManagerWindow& window)
    : roster(roster), window(window) {
    overlay.SetActive(false);
}

bool ManagerTutorial::IsDone() {
    return GlobalVariables::globalVariables().contains(doneKey);
}

void ManagerTutorial::SetDone(bool done) {
    if (done) {
        GlobalVariables::globalVariables()[doneKey] = "true";
    } else {
        // IsDone asks only whether the key exists, so a stored "false" would count as done.
        GlobalVariables::globalVariables().erase(doneKey);
    }
}

void ManagerTutorial::Start() {
    if (IsDone()) {
        return;
    }
    UIHandler::UIH->FTUEObjects.emplace_back(overlay);
    Every(0.1, [this] { SuperManagerFTUE(); });
}

bool ManagerTutorial::CanStart() const {
    const auto& firstLine = engine::Find<BusinessHandler>()->resourceA1;
    return !roster.superManagersList.empty() && roster.superManagerSettings.IsEnabled &&
           GameHandler::GH->loadingComplete && IsOnMainScreen() &&
           !UIHandler::UIH->ftueStepActive && firstLine && firstLine->BusinessState->SpeedTier > 0;
}

void ManagerTutorial::SuperManagerFTUE() {
    if (!ftueStart) {
        if (!CanStart()) {
            return;
        }
        ftueStart = true;
        roster.ftueStep = 0;
        BusinessCanvasController& tabs = *engine::Find<BusinessCanvasController>();
        tabs.OnBudsClick(true);
        tabs.Page(0).lines.ScrollTo(0);
    }

    InfoWindow& lineWindow = *engine::Find<InfoWindow>();
    // From step 2 one more raise makes 3, the size of `steps`. At steps 0 and 1 a raise gives 1 or
    // 2, which ShowStep then sets anew from the open window.
    if (roster.ftueStep >= std::ssize(steps)) {
        LockWindows(false);
        overlay.SetActive(false);
        // Set before `Finished` is raised, because the handler saves on that event and reads the
        // flag then.
        SetDone(true);
        Finished.Raise();
        SetActive(false);
    } else if (window.IsShown()) {
        // The roster is tested ahead of the line window, which may still be shown beneath it. With
        // no manager ready to assign there is no target, and the hint hides.
        const auto tiles = window.unassignedList.FindAll<SuperManager>();
        const auto ready = std::ranges::find_if(
            tiles, [](const SuperManager* tile) { return tile->assignButton.IsShown(); });
        ShowStep(2, ready == tiles.end() ? nullptr : &(*ready)->assignButton);
    } else if (lineWindow.IsShown()) {
        ShowStep(1, &lineWindow.superManagerButton);
    } else {
        ShowStep(0, IsOnMainScreen() ? &FirstManagerButton() : nullptr);
    }
}

void ManagerTutorial::ShowStep(int step, engine::Node* target) {
    // A null, hidden or covered target hides the overlay, yet the step is still set. The close
    // buttons are locked only while the hint shows.
    const bool shown = target && target->IsShown() &&
                       !engine::Shared<ui::WindowStack>().Covering(*target) &&
                       UIHandler::UIH->CurrentOpenWindow != "New Super Manager";
    roster.ftueStep = step;
    for (ui::Text* text : steps) {
        text->SetActive(text == steps.at(step));
    }
    steps.at(step)->SetText(platform::Translate(stepTerms.at(step)));
    pointer.SetTarget(target);
    overlay.SetActive(shown);
    LockWindows(shown);
}

void ManagerTutorial::LockWindows(bool locked) {
    window.CloseButton()->SetInteractable(!locked);
    engine::Find<InfoWindow>()->CloseButton()->SetInteractable(!locked);
}

} // namespace game
