/*
 * Draws an investment's face from its state and definition. SetVisuals is the entry: it refreshes
 * the call-to-action count, switches the groups by state and type, and hands the details to
 * PrePurchaseSet, ShowProduction or ShowActivation. ShowTickTimer can also run on its own between
 * redraws and touches the face only when the shown second changes. The upgrade card's window is
 * opened from here too, which ends the "new" mark of that card.
 */
#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/cards/CardUpgradeWindow.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/progression/investments/Investment.h"
#include "game/progression/investments/InvestmentFace.h"
#include "game/progression/investments/InvestmentsHandler.h"
#include "game/progression/networth/Networth.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shop/PassListing.h"
#include "platform/Localization.h"

namespace game {
namespace {

namespace rules = InvestmentRules;
using MoneyFormat::FormatNumber;

constexpr engine::Color runningGreen = engine::Color::Hex(0x00D923);
/// A timer with more than this share left cannot be topped up.
constexpr float refreshableShare = 0.9F;

// A name is listed here once its card window has been opened; OnIconUgpradeButton adds it.
bool WasCardOpened(const std::string& name) {
    return std::ranges::count(GameHandler::GH->PlayerSave->IsNewUpgrade, name) > 0;
}

} // namespace

// The name doubles as the translation term, so renaming an investment also needs a new term.
const std::string& Investment::GetLocalizedInvestmentName() const {
    return platform::Translate(InvestmentName);
}

std::string Investment::GetLocalization() const {
    std::string description = rules::UpgradeDescription(InvestmentData);
    // A gap in the descriptions is only logged; the empty text still goes to the window.
    if (description.empty()) {
        engine::LogError(InvestmentName + " Unavailable to find loc.");
    }
    return description;
}

void Investment::OnIconUgpradeButton() {
    // The window receives pointers to the live state and definition, so both have to outlive it.
    engine::Find<CardUpgradeWindow>()->OpenCardUpgradeWindowInvestments(
        {this, &InvestmentState, &InvestmentData, icon, GetLocalization()});
    // The test keeps the list free of duplicates. The banner goes with the next SetVisuals, as
    // SetCTA reads this list.
    if (!WasCardOpened(InvestmentName)) {
        GameHandler::GH->PlayerSave->IsNewUpgrade.push_back(InvestmentName);
    }
}

// A card counts as new only while its window has not been opened, the player has reached the
// unlock level and at least one card is held. The count runs from 0 to 2: one for the new card,
// one for being maxed.
void Investment::SetCTA() {
    isNewCardFlag = HasUpgradeCard() && !WasCardOpened(InvestmentName) &&
                    GameHandler::GH->PlayerSave->PlayerLevel >= InvestmentData.UnlockLevel &&
                    engine::Find<Inventory>()->GetCurrentInvestmentCards(InvestmentName) > 0;
    CTACount = static_cast<int>(isNewCardFlag) + static_cast<int>(isMaxed);
}

void Investment::SetVisuals() {
    // Comes before the early return, so the count is right even when there is no face or the
    // handler is disabled.
    SetCTA();
    if (!face || !engine::Find<InvestmentsHandler>()->IsEnabled()) {
        return;
    }
    const int state = InvestmentState.State;
    const bool isActive = InvestmentData.Type == rules::active;
    face->ctaMark.SetActive(CTACount > 0);
    face->newBanner.SetActive(isNewCardFlag);
    // Of the locked, purchase, production and active groups, exactly one is on for each of the
    // three stored states; the type decides between the last two.
    face->lockedGroup.SetActive(state == rules::unavailable);
    face->passButton.SetActive(IsCardIndustry &&
                               GameHandler::GH->PlayerSave->PlayerLevel >= PassListing::passLevel);
    face->prePurchaseGroup.SetActive(state == rules::purchasable);
    face->postProductionGroup.SetActive(state == rules::owned && !isActive);
    face->postActiveGroup.SetActive(state == rules::owned && isActive);
    face->upgradeCardButton.SetInteractable(HasUpgradeCard() && state != rules::unavailable);
    SetCards();
    if (state == rules::purchasable) {
        PrePurchaseSet();
    } else if (state == rules::owned) {
        // The group has been switched on above, which ShowTickTimer relies on: it does nothing
        // while the production group is off.
        isActive ? ShowActivation() : ShowProduction();
    } else if (IsCardIndustry) {
        face->unlockText.SetText(ScriptLocalization::VERDONA_PASS_EXCLUSIVE());
    } else {
        face->unlockText.SetText(platform::Translate(
            "Investment Requires Rank", {{"rank", Networth::TitleOf(InvestmentData.UnlockLevel)}}));
    }
}

void Investment::SetCards() {
    const MagnorClasses::GlobalVariables& tables = *PlayFabController::PFC->Globals;
    const int level = InvestmentState.Level;
    face->levelText.SetText(level > 0 ? ScriptLocalization::Level() + std::to_string(level) : "");
    if (!HasUpgradeCard()) {
        return;
    }
    // The last entry has no step after it. With 6 breaks, level 5 and above show the maximum,
    // while level 4 still reads entry 4. The test also keeps the level within the breaks for the
    // lookup below.
    if (level >= std::ssize(tables.InvestmentUpgradeBreaks) - 1) {
        face->cardProgress.ShowMax();
        return;
    }
    face->cardProgress.Show(engine::Find<Inventory>()->GetCurrentInvestmentCards(InvestmentName),
                            tables.InvestmentUpgradeBreaks.at(level),
                            tables.InvestmentUpgradeCosts.at(level),
                            InvestmentState.State != rules::unavailable);
}

void Investment::ShowProduction() {
    const std::string currency = IsDiamondMine() ? "<sprite=1>" : "<sprite=0>";
    const int waiting = InvestmentState.ToCollect;
    face->fullMark.SetActive(IsFull());
    face->passiveCollectButton.SetInteractable(waiting > 0 && !collecting);
    face->passiveCollectButton.SetText(ScriptLocalization::collect() +
                                       (waiting > 0 ? currency + FormatNumber(waiting) : ""));
    // A full investment gets its bar and text here, because ShowTickTimer returns early for it and
    // would leave the old countdown standing.
    if (IsFull()) {
        face->tickBar.SetValue(1);
        face->timerText.SetText(ScriptLocalization::Collect_now());
    }
    // No real second is negative, so this forces ShowTickTimer to write the time even if the
    // second has not changed since the last redraw.
    shownSecond = -1;
    ShowTickTimer();
    // The card industry writes its own line about what it produces, so the yield text below is
    // skipped.
    if (IsCardIndustry) {
        ShowCardIndustry();
        return;
    }
    face->perTickText.SetText(currency + FormatNumber(YieldPerTick()) +
                              rules::PerText(InvestmentData.TickTime));
    // Has to follow the timer and the yield, since an expired mine clears the timer text and the
    // bar.
    if (IsDiamondMine()) {
        ShowDiamondMine();
    }
}

void Investment::ShowTickTimer() {
    if (!face || !face->postProductionGroup.IsActiveSelf() || IsFull() || rmTimeLeft < 0) {
        return;
    }
    const auto tickTime = static_cast<float>(InvestmentData.TickTime);
    // Progress counts up and the display counts down: with a TickTime of 60 and a progress of 12,
    // it shows 48 seconds and a bar at 0.2. The lower bound keeps a late tick from showing a
    // negative time.
    const int second = engine::ToInt(std::max(0.0F, tickTime - InvestmentState.CurrentProgress));
    // Stores the new second and compares the old one in a single step, so calls within the same
    // second change nothing, the bar included.
    if (std::exchange(shownSecond, second) != second) {
        face->timerText.SetText(FormatTimeLeftText(static_cast<float>(second), false));
        face->tickBar.SetValue(InvestmentState.CurrentProgress / tickTime);
    }
}

void Investment::ShowActivation() {
    // In an active investment the progress is the time left and runs down, whereas in a passive
    // one it counts up.
    const float left = InvestmentState.CurrentProgress;
    const float share = left / static_cast<float>(InvestmentData.TickTime);
    const int cost = InvestmentData.ActivationCost;
    const bool isAffordable = engine::Find<Inventory>()->Cash >= ActivationPrice();
    face->bonusText.SetText(rules::BonusText(InvestmentData, InvestmentState.CurrentMultiplier));
    face->bonusText.SetColor(IsRunning() ? std::optional(runningGreen) : std::nullopt);
    face->activeBar.SetValue(share);
    // With a TickTime of 1000, 950 s left is a share of 0.95 and locks the button; 800 s left
    // allows a top-up.
    face->activateButton.SetInteractable(share <= refreshableShare);
    face->activateButton.SetTrait("affordable", engine::Trait(isAffordable));

    std::string text = ScriptLocalization::Tap_To_Activate();
    if (IsRunning()) {
        text = platform::Translate("Time Remaining", {{"time", rules::TimerText(left)}});
        // The price of a refresh is shown only from half the time on, although the button already
        // works from a share of 0.9. At a quarter left, a cost of 100 shows as 75.
        if (share <= 0.5F) {
            text += fmt::format(" {} <sprite=1>{}", ScriptLocalization::Refresh_(),
                                FormatNumber(rules::RefreshPrice(InvestmentData, left)));
        }
    } else if (cost > 0) {
        text = fmt::format("{}<sprite=1><color={}>{}", ScriptLocalization::Activate(),
                           isAffordable ? "#FFFFFF" : "#FF3636", FormatNumber(cost));
    }
    face->activateButton.SetText(text);
}

} // namespace game
