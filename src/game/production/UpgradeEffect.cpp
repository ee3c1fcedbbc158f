/*
 * Plays the animation of a bought tier on one reusable window. `Run` resets what the last run left
 * behind, hides the top bar and builds a single tween sequence that reveals the amount, counts it
 * up and at its end swaps the jump button for the close button. Taps on the jump button shorten
 * that path, and `CloseUpgradeEffect` stops the sequence and brings the top bar back.
 */
#include "game/production/UpgradeEffect.h"

#include "game/core/MoneyFormat.h"
#include "game/core/ResourceRef.h"
#include "game/production/LineNames.h"
#include "game/production/UpgradeTrack.h"
#include "game/shell/MainScreen.h"

#include <cmath>

namespace game {
namespace {

constexpr engine::Color raisedColor = engine::Color::Hex(0x42FF62);
constexpr float amountDelay = 2;
// The fade of 0.4 s and the first growth of 0.5 s follow the delay, so the count starts at 2.9 s,
// together with the colour change. Change those durations and this sum together.
constexpr float countStart = amountDelay + 0.9f;
constexpr float countSeconds = 0.5f;

} // namespace

UpgradeEffect::UpgradeEffect(std::function<void(bool)> topBar)
    : Window("production/UpgradeEffect", ui::Layer::Popup), showTopBar(std::move(topBar)) {
    // The main screen is looked up when the bar is switched, not when the window is built.
    if (!showTopBar) {
        showTopBar = [](bool shown) {
            engine::Find<MainScreen>()->mainTopBarCanvas.SetEnabled(shown);
        };
    }
    amountText.SetSpriteSheet("line-tiers");
    jumpButton.Clicked.Subscribe(this, &UpgradeEffect::OnUpgradeJump);
}

void UpgradeEffect::Run(const TrackKind& kind, const std::string& lineName, double from,
                        double to) {
    Run(kind, ResourceRef::IconOf(lineName), LocalLineName(lineName), from, to);
}

void UpgradeEffect::Run(const TrackKind& kind, const std::string& picture,
                        const std::string& shownName, double from, double to) {
    // Kept as a view that the count reads in later frames, so the text behind `kind.sprite` must
    // outlive the run. The literals in `trackKinds` do.
    sprite = kind.sprite;
    postUpgradeAmount = to;
    jumps = 0;
    card.SetSprite(picture);
    card.SetTrait("badge", std::string(kind.badge));
    titleText.SetText(shownName + " " + kind.title());
    blurbText.SetText(kind.description());
    ShowAmount(from);
    // A finished run leaves the text opaque, enlarged to 1.3 and in the raised colour.
    amountText.SetAlpha(0);
    amountText.SetScale(1);
    amountText.SetColor(engine::Color{});
    OfferClose(false);
    showTopBar(false);
    SetEnabled(true);

    // The previous sequence drives the same text and must be stopped before a new one starts.
    amountSequence.Kill();
    amountSequence =
        Animate()
            .AppendInterval(amountDelay)
            .Append(engine::FadeTo(amountText, 1, 0.4f))
            .Append(engine::ScaleTo(amountText, 1.1f, 0.5f))
            .Append(engine::ColorTo(amountText, raisedColor, 1))
            .Append(engine::ScaleTo(amountText, 1.3f, 2))
            .Insert(countStart, engine::ValueTo(from, to, countSeconds,
                                                [this](double amount) { ShowAmount(amount); }))
            .InsertCallback(countStart, [this] { sparkles.Emit(14); })
            .OnComplete([this] { OfferClose(true); });
}

void UpgradeEffect::OnUpgradeJump() {
    if (++jumps == 1) {
        // Lands at 3.9 s, where the colour change ends and the last growth begins. The count would
        // have ended at 3.4 s, so the final amount is written directly.
        amountSequence.Seek(amountDelay + 1.9f);
        ShowAmount(postUpgradeAmount);
    } else {
        OfferClose(true);
    }
}

void UpgradeEffect::ShowAmount(double amount) {
    // Rounded because the count passes through fractions: 2.4 is shown as 2.
    amountText.SetText(fmt::format("{}x{}", sprite, MoneyFormat::FormatNumber(std::round(amount))));
}

// Exactly one of the two buttons is active at a time.
void UpgradeEffect::OfferClose(bool offered) {
    closeButton.SetActive(offered);
    jumpButton.SetActive(!offered);
}

void UpgradeEffect::CloseUpgradeEffect() {
    amountSequence.Kill();
    SetEnabled(false);
    showTopBar(true);
}

} // namespace game
