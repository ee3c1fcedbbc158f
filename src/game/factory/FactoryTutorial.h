#pragma once

#include "engine/ui/Window.h"

#include <array>

namespace game {

/// The five overlays that lead from the unlocked factory to its first run.
class FactoryTutorial : public engine::Component {
public:
    FactoryTutorial();

    void Begin();

protected:
    void OnCreate() override;
    void Update() override;

private:
    enum Step { Welcome, OpenGoods, LookAtShirt, ChooseFiber, StartRun, Over };

    struct Overlay {
        ui::Window* window = nullptr;
        ui::Pointer* pointer = nullptr;
    };

    Step NextStep() const;
    engine::Node* PointerTarget() const;
    void ShowStep(Step next);

    std::array<Overlay, Over> overlays;
    Step step = Over;
};

} // namespace game
