/*
 * Plays in stages: title, portrait and multiplier grow in, then the multiplier counts up from 1.
 * While the parts still grow, the close button skips to the count; after that it ends the effect.
 */
#include "game/cards/supermanagers/ManagerUpgradeEffect.h"

#include "game/cards/supermanagers/SuperManager.h"

namespace game {

ManagerUpgradeEffect::ManagerUpgradeEffect() : Window("cards/ManagerEffect", ui::Layer::Popup) {
    AddCloseButton([this] {
        if (entrance.IsPlaying()) {
            JumpAssignmentAnimations();
        } else {
            ResetManagerUpgradeTweens();
        }
    });
}

void ManagerUpgradeEffect::SetManagerUpgradeEffect(const SuperManagerModel& manager) {
    // Ends a run still in progress, so that its tween and count do not go on into the new one.
    ResetManagerUpgradeTweens();
    multiplier = manager.Multiplier;
    title.SetText(manager.DisplayName);
    icon.SetSprite(SuperManager::Portrait(manager));
    multiplierText.SetText("x1");
    SetEnabled(true);
    entrance = Animate();
    for (engine::Node* part : std::array<engine::Node*, 3>{&title, &icon, &multiplierText}) {
        part->SetScale(0);
        entrance.Append(engine::ScaleTo(*part, 1, 0.3F, engine::Ease::OutBack));
    }
    entrance.OnComplete([this] { RunManagerCountingFx(); });
}

void ManagerUpgradeEffect::JumpAssignmentAnimations() {
    // Puts the parts at full size; killing the tween alone would leave them as far as they had
    // grown.
    entrance.Seek(entrance.Duration());
    entrance.Kill();
    RunManagerCountingFx();
}

void ManagerUpgradeEffect::RunManagerCountingFx() {
    numberCounter.StartCountingFX(multiplierText, true, 1, multiplier);
}

void ManagerUpgradeEffect::ResetManagerUpgradeTweens() {
    entrance.Kill();
    numberCounter.StopCounting();
    SetEnabled(false);
}

} // namespace game
