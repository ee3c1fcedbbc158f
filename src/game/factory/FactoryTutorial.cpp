/*
 * Leads the player to the first run with one overlay per step. Begin shows the welcome, whose
 * close button moves on to the goods, and from then on Update works out the step from the state of
 * the factory page, its first lane and the swap popup. A step is also the index of its overlay;
 * Over lies past the last one, so showing it hides them all and leaves Update idle.
 */
#include "game/factory/FactoryTutorial.h"

#include "game/backend/PlayFabController.h"
#include "game/factory/Factory.h"
#include "game/factory/lanes/FactoryLane.h"
#include "game/factory/lanes/FactorySwapPopup.h"
#include "game/shell/UIHandler.h"

namespace game {
namespace {

constexpr const char* overlayNames[] = {"ftueOne", "ftueTwo", "ftueThree", "ftueFour", "ftueFive"};
constexpr int fiber = static_cast<int>(FactoryRawGoodType::HempFiber);

} // namespace

FactoryTutorial::FactoryTutorial() {
    for (int index = Welcome; index < Over; ++index) {
        auto& window =
            Add<ui::Window>(overlayNames[index], "factory/FactoryTutorial", ui::Layer::Tutorial);
        window.SetTrait("step", index + 1);
        window.SetActive(false);
        overlays[index] = {&window, &window.Add<ui::Pointer>("pointer")};
    }
    // Only the welcome is modal, because the later steps wait for taps on the lane and the popup
    // beneath them.
    overlays[Welcome].window->SetModal(true);
    overlays[Welcome].window->AddCloseButton([this] { ShowStep(OpenGoods); });
}

void FactoryTutorial::OnCreate() {
    for (const Overlay& overlay : overlays) {
        UIHandler::UIH->FTUEObjects.emplace_back(overlay.window);
    }
}

void FactoryTutorial::Begin() {
    ShowStep(Welcome);
    PlayFabController::PFC->FTUEEvent("FactoryStart");
}

void FactoryTutorial::Update() {
    if (step == Over) {
        return;
    }
    ShowStep(NextStep());
    // The finish is reported once, since the check at the top ends the next Update.
    if (step == Over) {
        PlayFabController::PFC->FTUEEvent("FactoryFinish");
    } else {
        overlays[step].pointer->SetTarget(PointerTarget());
    }
}

FactoryTutorial::Step FactoryTutorial::NextStep() const {
    const Factory& factory = *Factory::FactoryPage;
    const bool isChoosing = engine::Find<FactorySwapPopup>()->IsEnabled();
    // A player who leaves the list early is not left with advice about it.
    const Step afterChoosing = factory.ProductionLanes.front()->TargetGoods ? StartRun : OpenGoods;
    // Welcome falls to the default, so nothing but its close button leaves it. In LookAtShirt the
    // fiber's flag is tested before the popup, so a selection counts even if the list has closed
    // by then.
    switch (step) {
    case OpenGoods:
        return isChoosing ? LookAtShirt : step;
    case LookAtShirt:
        return factory.hempFibreSelected ? ChooseFiber : isChoosing ? step : afterChoosing;
    case ChooseFiber:
        return isChoosing ? step : afterChoosing;
    case StartRun:
        return factory.productionStarted ? Over : step;
    default:
        return step;
    }
}

engine::Node* FactoryTutorial::PointerTarget() const {
    FactoryLane& lane = *Factory::FactoryPage->ProductionLanes.front();
    FactorySwapPopup& goods = *engine::Find<FactorySwapPopup>();
    switch (step) {
    case OpenGoods:
        return &lane.SwapProductBtn;
    case LookAtShirt:
        return goods.ButtonOf(firstFinishedGood);
    case ChooseFiber:
        // Selecting the fiber moves the pointer on to the confirming button; selecting another
        // good afterwards brings it back to the fiber.
        return goods.CurrentSelected && goods.CurrentSelected->ID == fiber ? &goods.SelectBtn
                                                                           : goods.ButtonOf(fiber);
    case StartRun:
        return goods.IsEnabled() ? nullptr : &lane.startButton;
    default:
        return nullptr;
    }
}

void FactoryTutorial::ShowStep(Step next) {
    step = next;
    for (int index = Welcome; index < Over; ++index) {
        overlays[index].window->SetActive(index == step);
    }
}

} // namespace game
