/*
 * Plays the reveal of a manager as a small state machine driven by one timer. NewManagerAnimation
 * resets everything and starts the reel; Update then moves from Type to Rarity, Result and Over as
 * the timer passes fixed marks. A skip only pushes the timer to a later mark and leaves the change
 * of stage to the next Update. The outcome is known from the start, so the spinning is mere show.
 */
#include "game/cards/supermanagers/ManagerReveal.h"

#include "engine/World.h"
#include "game/cards/supermanagers/ManagerRules.h"
#include "game/cards/supermanagers/SuperManager.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

namespace game {
namespace {

// Seconds from the start.
constexpr float reelStops = 3.1F;
// From here until resultShows the last rarity drawn stands still.
constexpr float raritiesStop = 7.6F;
constexpr float resultShows = 8;
// A skip during the result jumps here, which leaves half a second before the end.
constexpr float lastGlance = 10.5F;
constexpr float revealEnds = 11;

constexpr float secondsPerRarity = 0.2F;
constexpr std::array<std::pair<const char*, const char*>, 3> rarityTexts{
    {{"<color=#1fff3c>", "uncommon"},
     {"<color=#a62fff>", "epic"},
     {"<color=#ffc600>", "legendary"}}};

/// The reel repeats Speed, Power and Magic, 300 apart.
engine::Vec2 ReelStop(std::string_view type) {
    // The stops lie one symbol apart: Speed at -4500, Magic at -4200, Power at -3900. A type that
    // is neither Speed nor Power lands on Magic.
    if (type == "Speed") {
        return {0, -4500};
    }
    return {0, type == "Power" ? -3900.0F : -4200.0F};
}

} // namespace

ManagerReveal::ManagerReveal() : Window("cards/ManagerReveal", ui::Layer::Popup) {
    UIHandler::Register(*this, "New Super Manager");
    skipButton.Clicked.Subscribe(this, &ManagerReveal::JumpNewManagerAnimation);
    SetCloseButton(skipButton);
}

void ManagerReveal::NewManagerAnimation(const SuperManagerModel& manager) {
    shown = manager;
    stage = Stage::Type;
    timer = rarityTimer = 0;
    // Matches no rarity, so the first spin may show any of them.
    rarityOnShow = -1;
    numberCounter.StopCounting();
    rarityText.SetText("");
    multiplierText.SetText("");
    result.SetActive(false);
    portrait.SetSprite(SuperManager::Portrait(manager));
    nameText.SetText(manager.DisplayName);
    SetTrait("type", manager.Type);
    SetTrait("rarity", manager.Rarity);
    SetEnabled(true);

    // A previous reveal may still be shrinking, and its completion would hide the new one.
    frameTween.Kill();
    frame.SetScale(0);
    frameTween = Animate().Append(engine::ScaleTo(frame, 1, 0.3F, engine::Ease::OutBack));
    reelTween.Kill();
    reel.SetOffset({});
    reelTween = Animate().Append(engine::MoveTo(reel, ReelStop(manager.Type), reelStops));
    AudioPlayer::IconLoopFX();
}

void ManagerReveal::Update() {
    if (stage == Stage::Over) {
        return;
    }
    timer += engine::DeltaTime();
    if (stage == Stage::Type && timer >= reelStops) {
        stage = Stage::Rarity;
        reelTween.Kill();
        // After a skip the reel is still on its way, so it is set on its stop directly.
        reel.SetOffset(ReelStop(shown.Type));
        AudioPlayer::SlotLoopFX();
    }
    // Not an else of the step above: after a long frame the reveal can enter Rarity and show its
    // result in the same Update.
    if (stage == Stage::Rarity && timer < raritiesStop) {
        SpinRarity();
    } else if (stage == Stage::Rarity && timer >= resultShows) {
        ShowResult();
    } else if (stage == Stage::Result && timer >= revealEnds) {
        stage = Stage::Over;
        frameTween.Kill();
        frameTween = Animate()
                         .Append(engine::ScaleTo(frame, 0, 0.3F, engine::Ease::InBack))
                         .OnComplete([this] { DisableNewManagerAnimation(); });
    }
}

void ManagerReveal::SpinRarity() {
    rarityTimer += engine::DeltaTime();
    if (rarityTimer >= secondsPerRarity) {
        // Subtracting keeps the remainder: 0.25 seconds leaves 0.05 towards the next change.
        rarityTimer -= secondsPerRarity;
        int next = rarityOnShow;
        // Draws again until the rarity differs, so that each step is a visible change.
        while (next == rarityOnShow) {
            next = engine::RandomRange(0, static_cast<int>(rarityTexts.size()));
        }
        ShowRarity(next);
    }
}

void ManagerReveal::ShowResult() {
    stage = Stage::Result;
    AudioPlayer::SlotLoopEnd();
    // The index comes from ManagerRules, so rarityTexts has to keep the order of its rarities. An
    // unknown word shows as the first.
    ShowRarity(ManagerRules::RarityIndex(shown.Rarity).value_or(0));
    result.SetActive(true);
    numberCounter.StartCountingFX(multiplierText, true, 1, shown.Multiplier);
    AudioPlayer::GnomeFX();
}

void ManagerReveal::ShowRarity(int rarity) {
    rarityOnShow = rarity;
    const auto [colour, word] = rarityTexts.at(rarity);
    rarityText.SetText(colour + platform::Translate(word));
}

void ManagerReveal::JumpNewManagerAnimation() {
    if (stage == Stage::Type) {
        timer = reelStops;
        AudioPlayer::StopIconLoopFX();
    } else if (stage == Stage::Rarity) {
        timer = resultShows;
        AudioPlayer::StopSlotLoopFX();
    } else {
        // Never turns the timer back: at 10.8 it stays 10.8.
        timer = std::max(timer, lastGlance);
    }
}

void ManagerReveal::DisableNewManagerAnimation() {
    stage = Stage::Over;
    SetEnabled(false);
    // Raised last, so a listener may start the next reveal without having it hidden again.
    Closed.Raise();
}

} // namespace game
