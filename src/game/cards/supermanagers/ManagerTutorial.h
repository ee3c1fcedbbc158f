/*
 * Declares a component that watches the open windows and shows one of three hints over them. It
 * keeps references to the roster and its window, which must outlive it.
 */
#pragma once

#include "engine/ui/Window.h"

#include <array>

namespace game {

class SuperManagerHandler;
class SuperManagerWindow;

/// Leads the owner of a first super manager to a line's window, to the roster and to assigning.
class ManagerTutorial : public engine::Component {
public:
    ManagerTutorial(SuperManagerHandler& roster, SuperManagerWindow& window);

    static bool IsDone();
    static void SetDone(bool done);
    engine::Event Finished;

protected:
    void Start() override;

private:
    bool CanStart() const;
    void SuperManagerFTUE();
    void ShowStep(int step, engine::Node* target);
    void LockWindows(bool locked);

    SuperManagerHandler& roster;
    SuperManagerWindow& window;
    // Set once CanStart has held, which is not asked again after that.
    bool ftueStart = false;

    // Declared ahead of `steps` and `pointer`, whose initialisers add to it.
    ui::Window& overlay = Add<ui::Window>("overlay", "cards/ManagerTutorial", ui::Layer::Tutorial);
    std::array<ui::Text*, 3> steps{&overlay.Add<ui::Text>("openLine"),
                                   &overlay.Add<ui::Text>("openRoster"),
                                   &overlay.Add<ui::Text>("assign")};
    ui::Pointer& pointer = overlay.Add<ui::Pointer>("pointer");
};

} // namespace game
