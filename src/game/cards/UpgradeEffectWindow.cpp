/*
 * Plays the pop-up in which an upgraded value counts from its old to its new number. Present
 * resets the widgets and starts a timed sequence, which starts the count midway and unlocks the
 * exit at its end. Finish jumps to that same end state. Closing takes two steps: the close button
 * just raises CloseRequested, and the owner is expected to call Dismiss.
 */
#include "game/cards/UpgradeEffectWindow.h"

#include "game/shell/AudioPlayer.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

namespace game {
namespace {

constexpr engine::Vec2 aboveScreen{0, -720};
constexpr auto white = engine::Color::Hex(0xFFFFFF);
constexpr auto gainGreen = engine::Color::Hex(0x42FF62);

} // namespace

UpgradeEffectWindow::UpgradeEffectWindow() : Window("cards/UpgradeEffect", ui::Layer::Popup) {
    UIHandler::Register(*this, "Card Upgrade Effect");
    AddCloseButton([this] { CloseRequested.Raise(); });
    descriptionText.SetSpriteSheet("upgrades");
    valueText.SetSpriteSheet("upgrades");
    skipButton.Clicked.Subscribe(this, &UpgradeEffectWindow::Finish);
}

void UpgradeEffectWindow::Present(UpgradeStep shown, const std::string& description) {
    step = std::move(shown);
    ActivateUpgradeEffectExit(false);
    tapText.SetText(platform::Translate("Line Tap To Continue"));
    descriptionText.SetText(description);
    // An earlier showing leaves the texts opaque and the value enlarged and green, so everything
    // animated is set back first.
    descriptionText.SetAlpha(0);
    valueText.SetText(step.firstText);
    valueText.SetAlpha(0);
    valueText.SetScale(1);
    valueText.SetColor(white);
    iconGroup.SetOffset(aboveScreen);
    SetEnabled(true);

    animation.Kill();
    // The steps run one after another: the count starts after 1 + 0.3 + 0.5 + 0.2 = 2 seconds, and
    // the exit opens after 5.
    animation = Animate()
                    .AppendInterval(1)
                    .Append(engine::MoveTo(iconGroup, {}, 0.3F, engine::Ease::OutBack))
                    .Append(engine::FadeTo(descriptionText, 1, 0.5F))
                    .Append(engine::FadeTo(valueText, 1, 0.2F))
                    .AppendCallback([this] { StartCounting(); })
                    .Append(engine::ScaleTo(valueText, 1.1F, 0.5F))
                    .Append(engine::ScaleTo(valueText, 1.4F, 0.5F))
                    .AppendInterval(2)
                    .OnComplete([this] { ActivateUpgradeEffectExit(true); });
    AudioPlayer::Construction2FX();
    AudioPlayer::ConstructionFX();
}

void UpgradeEffectWindow::StartCounting() {
    // A separate animation, so that the colour changes while the main sequence goes on to enlarge
    // the value.
    Animate().Append(engine::ColorTo(valueText, gainGreen, 1));
    numberCounter.StartCountingFXReborn(valueText, true, step.before, step.after, step.counterType);
}

void UpgradeEffectWindow::Finish() {
    // Killing the sequence leaves the widgets wherever they were, so the end values are written by
    // hand. They must match the targets in Present and StartCounting.
    animation.Kill();
    iconGroup.SetOffset({});
    descriptionText.SetAlpha(1);
    valueText.SetAlpha(1);
    valueText.SetScale(1.4F);
    valueText.SetColor(gainGreen);
    // A counter that does not run writes the end of its count at once.
    numberCounter.SetActive(false);
    numberCounter.StartCountingFXReborn(valueText, true, step.before, step.after, step.counterType);
    numberCounter.SetActive(true);
    ActivateUpgradeEffectExit(true);
}

void UpgradeEffectWindow::ActivateUpgradeEffectExit(bool canLeave) {
    // Either the exit and its hint are on, or the skip button is, never both.
    CloseButton()->SetInteractable(canLeave);
    tapText.SetActive(canLeave);
    skipButton.SetActive(!canLeave);
}

void UpgradeEffectWindow::Dismiss() {
    // Stops the callbacks still to come, which would otherwise start a count or unlock the exit on
    // a closed pop-up.
    animation.Kill();
    numberCounter.StopCounting();
    SetEnabled(false);
}

} // namespace game
