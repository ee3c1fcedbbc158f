/*
 * Decides when a line shows its tap hint and its buy arrow, and fills its manager and info
 * buttons. UpdateHints runs the tap hint before the reminders, because the buy arrow gives way to
 * a tap hint that is already up. Both read the tutorial's standing afresh and count seconds in
 * timers that clicks and purchases reset. The second half opens the info windows for this line.
 */
#include "game/backend/PlayFabController.h"
#include "game/production/Business.h"
#include "game/production/InfoProduction.h"
#include "game/production/InfoWindow.h"
#include "game/production/LineRow.h"
#include "game/production/Surroundings.h"
#include "game/shell/FTUEReborn.h"
#include "game/shell/ReminderManager.h"

namespace game {
namespace {

constexpr float tapHintDelay = 2.5f;
constexpr float buyTimerDelay = 5;

/// How far the tutorial leaves the screen to the lines' own hints.
struct TutorialStanding {
    bool forbidsArrows = false;
    bool showsClones = false;
    bool showsAutomation = false;

    static TutorialStanding Now() {
        const auto& tutorial = engine::Find<FTUEReborn>();
        // Without an open tutorial step nothing is held back, so the lines' own hints have a free
        // hand.
        if (!tutorial || !tutorial->FTUEStepIsOpen()) {
            return {};
        }
        return {!tutorial->ftueRequiresArrow, tutorial->clonesPre.IsActiveSelf(),
                tutorial->automatePlantsOne.IsActiveSelf()};
    }
};

} // namespace

void Business::UpdateHints(const MagnorClasses::BusinessState& line, float seconds) {
    // Past the last hint level all three are hidden on each update, which also removes any that
    // were up at the level-up.
    if (Surroundings::Save().PlayerLevel > lastHintLevel) {
        Hide(tapTutorialArrow);
        Hide(buyTutorialArrow);
        Hide(tappingHint);
    } else if (line.State == Unlocked) {
        UpdateTapHint(seconds);
        ManageReminders(seconds);
    }
}

void Business::UpdateTapHint(float seconds) {
    const auto& steps = Surroundings::Save().FTUESteps;
    const TutorialStanding tutorial = TutorialStanding::Now();
    // The hint is for an idle line without a speed tier, once the steps "Tap" and "BuyPlants" are
    // in the save. If one condition fails, the wait starts again from zero.
    if (BusinessState->SpeedTier != 0 || productionActive || tutorial.showsClones ||
        !steps.contains("Tap") || !steps.contains("BuyPlants")) {
        tappingHint.SetActive(false);
        tapFtueTimer = 0;
        return;
    }
    tapFtueTimer += seconds;
    // The timer keeps running while the buy arrow blocks the hint, so after 2.5 seconds the hint
    // appears on the first update without that arrow.
    if (tapFtueTimer > tapHintDelay && !buyTutorialArrow.IsActiveSelf() &&
        !tutorial.forbidsArrows && !tutorial.showsAutomation) {
        tappingHint.SetActive(true);
    }
}

void Business::ManageReminders(float seconds) {
    const TutorialStanding tutorial = TutorialStanding::Now();
    const auto& reminders = engine::Find<ReminderManager>();
    const bool canBuy = row.IsBuyable();
    // The timer only pauses while the line is not buyable: 3 seconds, a gap and another 2.5
    // seconds together pass the 5-second delay.
    if (canBuy) {
        buyTimer += seconds;
    }

    // The arrow is meant for purchases that lead to the next line, so it stays away once that line
    // is unlocked.
    const bool wouldOpenNext = nextBusiness && nextBusiness->BusinessState->State != Unlocked;
    if (wouldOpenNext && canBuy && buyTimer > buyTimerDelay && !buyTutorialArrow.IsActiveSelf() &&
        !(reminders && reminders->productionTapReminder) && !tutorial.forbidsArrows) {
        buyTutorialArrow.SetActive(!tappingHint.IsActiveSelf() && !tutorial.showsClones);
        // Reset even when the tap hint kept the arrow hidden, so the next try comes after another
        // full delay.
        buyTimer = 0;
    }
    if (tutorial.forbidsArrows) {
        tapTutorialArrow.SetActive(false);
    }
    if (tutorial.forbidsArrows || !Surroundings::IsMainScreenOpen()) {
        buyTutorialArrow.SetActive(false);
    }
    // Reported last, after the arrows have taken their final state for this update.
    if (reminders) {
        reminders->productionTapReminder = tapTutorialArrow.IsActiveSelf();
        reminders->productionPurchaseReminder = buyTutorialArrow.IsActiveSelf();
    }
}

void Business::EnableInfowindowButton() {
    // The comparison is strict: the button appears from the second quest with altStart and from
    // the third without it.
    const int threshold = PlayFabController::PFC->altStart ? 1 : 2;
    row.ShowInfoButton(Surroundings::Save().LifetimeQuests > threshold);
}

std::string_view Business::ManagerBadge() const {
    // The first multiplier above 1 wins, so a manager who raises both speed and power gets the
    // speed badge.
    if (managerSpeedMulti > 1) {
        return "icons/speed";
    }
    if (managerPowerMulti > 1) {
        return "icons/power";
    }
    return managerMagicMulti > 1 ? "icons/magic_power" : "";
}

void Business::ShowManager() {
    row.ShowManager(BusinessState->SpeedTier > 0 && InfoWindow::OffersSuperManagers(),
                    ManagerBadge());
}

void Business::OpenInfoPanel() {
    InfoProduction& window = *engine::Find<InfoProduction>();
    window.OpenInfoProduction();
    window.LoadAndUpdate(*this);
}

void Business::newSetInfoPanel() {
    InfoWindow& window = *engine::Find<InfoWindow>();
    // LoadAndUpdate takes no line here, so the window has to be given this one beforehand.
    window.businessScript = this;
    window.OpenInfoPanel();
    window.LoadAndUpdate();
}

} // namespace game
