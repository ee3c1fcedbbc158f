#pragma once

#include "engine/Routine.h"
#include "game/shell/TutorialOverlay.h"

namespace game {

class Leaderboard;

/// Leads a player of level 5 or more who has no name on the boards yet from the main screen,
/// through the net-worth window, into the ranking and its rewards still to reach. It runs once per
/// save, and starts over at its first step when the game is closed before the last.
class LeaderboardTutorial : public engine::Component {
public:
    /// `rankingButton` is the net-worth window's way into the ranking.
    LeaderboardTutorial(Leaderboard& leaderboard, ui::Button& rankingButton);

    /// The close control of the last step: the tutorial is finished for good.
    void CloseFTUEStepFour();

    bool ftueActive = false;
    bool stepOne = false;
    bool stepTwo = false;
    bool stepThree = false;

protected:
    void Start() override;

private:
    engine::Routine Watch();
    void RunSteps(std::string_view window);
    /// A step can act in this window.
    bool AwaitsWindow(std::string_view window) const;

    engine::RoutineHandle watch;
    /// Changes of the open window and of the level's quests wake the watch.
    bool wokenByChanges = false;

    TutorialOverlay& one;
    TutorialOverlay& two;
    TutorialOverlay& three;
    TutorialOverlay& four;
};

} // namespace game
