#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

namespace MagnorClasses {
struct PlayerSave;
}

/// The buttons that belong to no building. They appear as the player levels up; from level 2 on a
/// lock stands in for each that is still to come.
class BottomBarController : public ui::Window {
public:
    BottomBarController();

    ui::Button& bottomProductionBoostButton = Add<ui::Button>("bottomProductionBoostButton");
    ui::Button& bottomPawnShopButton = Add<ui::Button>("bottomPawnShopButton");
    ui::Button& bottomDailyButton = Add<ui::Button>("bottomDailyButton");
    ui::Button& bottomInvestmentsButton = Add<ui::Button>("bottomInvestmentsButton");
    ui::Button& bottomResearchButton = Add<ui::Button>("bottomResearchButton");
    /// The way to the live event; its caption counts down to the event's start or end.
    ui::Button& mainEventAccessButton = Add<ui::Button>("mainEventAccessButton");
    ui::Text& mainEventTimeText = Add<ui::Text>("mainEventTimeText");

    // --- Badges on the buttons, inactive until their feature has something to say ---
    ui::Text& boostCTA = bottomProductionBoostButton.Add<ui::Text>("boostCTA", "!");
    ui::Text& boostActiveText = bottomProductionBoostButton.Add<ui::Text>("boostActiveText", "x2");
    ui::Text& pawnShopCTA = bottomPawnShopButton.Add<ui::Text>("pawnShopCTA", "!");
    ui::Text& bottomDailyCTA = bottomDailyButton.Add<ui::Text>("bottomDailyCTA");
    ui::Text& investmentCTA = bottomInvestmentsButton.Add<ui::Text>("investmentCTA");
    ui::Text& researchCTA = bottomResearchButton.Add<ui::Text>("researchCTA", "!");
    /// Shows a count on a badge, and hides the badge for none.
    static void ShowCount(ui::Text& badge, int count);

    void ApplyRules(const MagnorClasses::PlayerSave& save, bool dailyRewardsActive);
    void ShowLocks(const MagnorClasses::PlayerSave& save);

private:
    /// Each names the level that lifts it.
    ui::Text& pawnLocked = Add<ui::Text>("pawnLocked");
    ui::Text& dailyLocked = Add<ui::Text>("dailyLocked");
    ui::Text& investmentsLocked = Add<ui::Text>("investmentsLocked");
    ui::Text& researchLocked = Add<ui::Text>("researchLocked");
    bool offersDaily = false;
};

} // namespace game
