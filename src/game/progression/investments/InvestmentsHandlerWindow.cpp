/*
 * Runs the investments screen: opening and closing it, sorting and filtering its cards, collecting
 * yields and confirming a purchase. Each investment sits under one of two holders, `content`,
 * which is shown, or `standby`, which is kept disabled; filtering moves them between the two, and
 * sorting orders just those in `content`. A purchase goes through the confirm popup, with its
 * investment held in `purchaseConfirmInvestment` until the player agrees. Opening hides the main
 * canvas and closing brings it back, so the two calls belong in pairs.
 */
#include "game/backend/PlayFabController.h"
#include "game/core/LocalName.h"
#include "game/core/MoneyFormat.h"
#include "game/progression/investments/Investment.h"
#include "game/progression/investments/InvestmentsHandler.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/BottomBarController.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shell/UIHandler.h"

namespace game {
namespace {

namespace rules = InvestmentRules;

/// The two that no rank unlocks have fixed places near the top.
constexpr std::pair<std::string_view, int> fixedPlaces[] = {{rules::cardIndustry, 3},
                                                            {rules::diamondMine, 4}};

bool HasYield(const Investment* investment) {
    return investment->InvestmentState.ToCollect > 0;
}

} // namespace

InvestmentsHandler::InvestmentsHandler()
    : Window("progression/investments/InvestmentsWindow", ui::Layer::Screen) {
    UIHandler::Register(*this, "Investments");
    standby.SetEnabled(false);
    SetTrait("filter", allCategories);
    // Runs one past the categories: 0 to 2 take their names from `rules::categories`, and 3
    // becomes the "filterAll" button without touching that table. `type` is captured by value, as
    // the loop variable is gone when a click comes.
    for (int type = 0; type <= allCategories; ++type) {
        const std::string name(type == allCategories ? "All" : rules::categories[type]);
        Add<ui::Button>("filter" + name).Clicked.Subscribe(this, [this, type] {
            AudioPlayer::UISwapFX();
            FilterInvestments(type);
        });
    }
    AddCloseButton([this] {
        AudioPlayer::menuCloseFX();
        CloseInvestments();
    });
    collectAllButton.Clicked.Subscribe(this, &InvestmentsHandler::OnCollectAll);
    confirmButton.Clicked.Subscribe(this, &InvestmentsHandler::OnPurchaseConfirm);
    confirm.AddCloseButton([this] { CloseInvestmentConfirm(); });
    MakeContentsWhenEnabled([this] { MakeFaces(); });
}

void InvestmentsHandler::OpenInvestments() {
    AudioPlayer::menuOpenFX();
    UIHandler::UIH->MainCanvasToggle(false);
    // Sorts what `content` holds at the moment, so a filter chosen earlier stays in force on
    // reopening.
    SortInvestments();
    SetEnabled(true);
    InvestmentsOpened.Raise();
    collectAllButton.SetActive(PlayFabController::PFC->divozodIdorIsActive);
    MonitorInvestments();
}

void InvestmentsHandler::MakeFaces() {
    facesWanted = true;
    for (Investment* investment : Investments) {
        investment->MakeFace();
    }
}

void InvestmentsHandler::CloseInvestments() {
    UIHandler::UIH->MainCanvasToggle(true);
    SetEnabled(false);
}

// Orders by unlock level, with ties left as they stood, then puts the two fixed ones in their
// places. Both are taken out before either goes back, and the lower place goes in first, so
// neither shifts the other: A B C D E becomes A B C, place 3, place 4, D E. One that the filter
// has moved to `standby` is skipped, and a list too short for a place takes it at the end.
void InvestmentsHandler::SortInvestments() {
    std::vector<Investment*> order = content.FindAll<Investment>();
    std::ranges::stable_sort(order, {},
                             [](Investment* each) { return each->InvestmentData.UnlockLevel; });
    std::vector<std::pair<Investment*, int>> pinned;
    for (const auto& [name, place] : fixedPlaces) {
        if (Investment* investment = FindInvestment(name); std::erase(order, investment) > 0) {
            pinned.emplace_back(investment, place);
        }
    }
    for (const auto& [investment, place] : pinned) {
        order.insert(order.begin() + std::min<size_t>(place, order.size()), investment);
    }
    for (int place = 0; Investment * investment : order) {
        investment->SetSiblingIndex(place++);
    }
}

void InvestmentsHandler::FilterInvestments(int type) {
    SetTrait("filter", std::min(type, allCategories));
    for (Investment* investment : Investments) {
        const bool wanted = type >= allCategories || investment->InvestmentState.Category == type;
        engine::Node& holder = wanted ? static_cast<engine::Node&>(content) : standby;
        if (investment->Parent() != &holder) {
            investment->SetParent(holder);
        }
        // Moving each to the end of its holder leaves both holders in the order of `Investments`;
        // just the full view is then sorted by level.
        investment->SetSiblingIndex(holder.ChildCount());
    }
    if (type >= allCategories) {
        SortInvestments();
    }
    content.ScrollTo(0);
}

void InvestmentsHandler::MonitorInvestments() {
    collectAllButton.SetInteractable(std::ranges::any_of(Investments, HasYield));
    // Counts investments, not their calls: with `CTACount` at 2, 0 and 1 the bar gets 2.
    const auto calling =
        std::ranges::count_if(Investments, [](Investment* each) { return each->CTACount > 0; });
    BottomBarController::ShowCount(engine::Find<BottomBarController>()->investmentCTA,
                                   static_cast<int>(calling));
}

void InvestmentsHandler::OnCollectAll() {
    for (Investment* investment : Investments) {
        const rules::Data& data = investment->InvestmentData;
        if (data.Type == rules::passive && HasYield(investment) &&
            data.CardCatalogId != "CardUpgradeIndustry") {
            investment->CollectInvestment();
        }
    }
    collectAllButton.SetInteractable(false);
}

void InvestmentsHandler::OpenInvestmentConfirm(Investment& investment) {
    const rules::Data& data = investment.InvestmentData;
    purchaseConfirmInvestment = investment;
    confirmTitle.SetText(LocalName(investment.InvestmentName));
    confirmIcon.SetSprite(investment.Icon());
    confirmDescription.SetText(ScriptLocalization::InvestmentPurchaseConfirm());
    confirmButton.SetText((data.PurchaseType == "DM" ? "<sprite=1>" : "<sprite=0>") +
                          MoneyFormat::FormatNumber(data.PurchasePrice));
    confirm.SetEnabled(true);
}

void InvestmentsHandler::OnPurchaseConfirm() {
    // Closing must leave `purchaseConfirmInvestment` alone, since it is read right after. The
    // exchange then empties it as the purchase goes ahead.
    CloseInvestmentConfirm();
    std::exchange(purchaseConfirmInvestment, nullptr)->CatalogInvestmentPurchaseConfirmed();
    AudioPlayer::CashRegisterFX();
    InvestmentPurchased.Raise();
}

void InvestmentsHandler::CloseInvestmentConfirm() {
    confirm.SetEnabled(false);
}

} // namespace game
