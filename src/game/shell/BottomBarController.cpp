/*
 * Decides which bottom-bar buttons and lock texts are visible at the player's level. The
 * constructor hides the widgets it finds, then `ApplyRules` switches the buttons and `ShowLocks`
 * the locks. `ApplyRules` has to come first, since it stores the daily-reward state that
 * `ShowLocks` reads.
 */
#include "game/shell/BottomBarController.h"

#include "game/core/PlayerSave.h"

namespace game {
namespace {

constexpr int boostLevel = 2;
constexpr int shopLevel = 3;
constexpr int dailyLevel = 3;
constexpr int investmentsLevel = 4;
constexpr int researchLevel = 5;

} // namespace

BottomBarController::BottomBarController() : Window("shell/BottomBar", ui::Layer::Bars) {
    pawnLocked.SetText(std::to_string(shopLevel));
    dailyLocked.SetText(std::to_string(dailyLevel));
    investmentsLocked.SetText(std::to_string(investmentsLevel));
    researchLocked.SetText(std::to_string(researchLevel));
    for (ui::Widget* widget : FindAll<ui::Widget>()) {
        widget->SetActive(false);
    }
}

void BottomBarController::ShowCount(ui::Text& badge, int count) {
    badge.SetActive(count > 0);
    badge.SetText(std::to_string(count));
}

void BottomBarController::ApplyRules(const MagnorClasses::PlayerSave& save,
                                     bool dailyRewardsActive) {
    const int level = save.PlayerLevel;
    offersDaily = dailyRewardsActive;
    bottomProductionBoostButton.SetActive(level >= boostLevel);
    bottomPawnShopButton.SetActive(level >= shopLevel);
    // Only switches the button on, so rewards that end later do not hide it here.
    if (level >= dailyLevel && dailyRewardsActive) {
        bottomDailyButton.SetActive(true);
    }
    // The net-worth tutorial shows the investments early.
    bottomInvestmentsButton.SetActive(level >= investmentsLevel ||
                                      (level > 1 && save.FTUESteps.contains("NetworthFTUEStart")));
    // Levels 2 to 4 leave the button as it was; level 1 hides it and level 5 or more shows it.
    if (level >= researchLevel || level == 1) {
        bottomResearchButton.SetActive(level >= researchLevel);
    }
}

void BottomBarController::ShowLocks(const MagnorClasses::PlayerSave& save) {
    // At level 2 a need of 3 gives true; level 1 shows no locks, and at level 3 the need is met.
    const auto awaits = [level = save.PlayerLevel](int needed) {
        return level > 1 && level < needed;
    };
    pawnLocked.SetActive(awaits(shopLevel));
    dailyLocked.SetActive(awaits(dailyLevel) && offersDaily);
    investmentsLocked.SetActive(awaits(investmentsLevel) && save.NetworthLevel == 0);
    researchLocked.SetActive(awaits(researchLevel));
}

} // namespace game
