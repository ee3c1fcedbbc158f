/*
 * Steps the buy amount through the modes that the player's level offers. A click runs the host's
 * tap hook, stores and shows the mode that NextMode picks, and raises BuyPercentageToggled last,
 * so a listener already reads the new mode.
 */
#include "game/production/BuyPercentageButton.h"

#include "game/backend/PlayFabController.h"
#include "game/production/Surroundings.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/FTUEReborn.h"

namespace game {
namespace {

struct Mode {
    std::string_view name;
    int fromLevel;
};

// In cycling order. The first entry must be offered at every level, because NextMode wraps to it
// unchecked.
constexpr Mode modes[] = {{"x1", 1}, {"1%", 5}, {"10%", 2}, {"50%", 2}, {"Max", 1}};

void FinishTutorialStep() {
    if (const auto& tutorial = engine::Find<FTUEReborn>()) {
        tutorial->remindPurchaseButton.SetActive(false);
        // The event goes out only while the hint shows, so later taps don't repeat it; the save
        // flag is set either way.
        if (tutorial->buyButtonFTUE.IsActiveSelf()) {
            tutorial->buyButtonFTUE.SetActive(false);
            PlayFabController::PFC->FTUEEvent("buy_button_complete");
        }
    }
    Surroundings::Save().FTUESteps["BuyButton"] = true;
}

} // namespace

BuyPercentageButton::Host BuyPercentageButton::MainGame() {
    return {[] { return Surroundings::Save().PlayerLevel; }, FinishTutorialStep};
}

BuyPercentageButton::BuyPercentageButton(Host host)
    : Window("production/BuyAmount", ui::Layer::Bars), host(std::move(host)) {
    UpdateBuyPercentage("x1");
    percentageButton.Clicked.Subscribe(this, &BuyPercentageButton::OnClick);
}

std::string_view BuyPercentageButton::NextMode(std::string_view mode, int playerLevel) {
    const auto offered = [playerLevel](const Mode& each) { return each.fromLevel <= playerLevel; };
    const auto current = std::ranges::find(modes, mode, &Mode::name);
    if (current == std::end(modes) || !offered(*current)) {
        return mode;
    }
    // At level 3, "x1" skips "1%" (from 5) and gives "10%"; "Max" finds nothing after it and wraps
    // to "x1".
    const auto next = std::find_if(current + 1, std::end(modes), offered);
    return next == std::end(modes) ? modes[0].name : next->name;
}

void BuyPercentageButton::OnClick() {
    host.tapped();
    AudioPlayer::standardClickFX();
    UpdateBuyPercentage(NextMode(buyPercentage, host.playerLevel()));
    BuyPercentageToggled.Raise();
}

void BuyPercentageButton::UpdateBuyPercentage(std::string_view value) {
    buyPercentage = value;
    percentageButton.SetText(buyPercentage);
}

} // namespace game
