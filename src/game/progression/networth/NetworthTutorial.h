#pragma once

#include "engine/ui/Window.h"

namespace game {

/// Leads a new player from the first goal reached, through the rank-up, to the investments.
class NetworthTutorial : public engine::Component {
public:
    /// `readyButton` is the one that starts a rank-up.
    explicit NetworthTutorial(ui::Button& readyButton);

    /// Does nothing while the tutorial runs, or once it has been finished.
    void Begin();

protected:
    void Start() override;

private:
    engine::Routine NetworthFTUE();
    void RunSteps(std::string_view window, int rank);
    ui::Window& AddOverlay(const std::string& name, engine::Node& target);

    ui::Window& first;
    ui::Window& second;
    ui::Window& third;
    bool ftueActive = false;
    bool ftueOne = false;
    bool ftueTwo = false;
    bool ftueThree = false;
};

} // namespace game
