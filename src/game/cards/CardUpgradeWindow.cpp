/*
 * Runs one window for two kinds of goods: cards of the book's economy, and investments, told apart
 * by whether `currentInvestment` is set. Opening fills in the fixed texts, then `UpdateView` reads
 * level and cards afresh and lets `ShowPrice` store the price that a tap later checks. A tap with
 * enough cards and cash locks the button, presents the pop-up and starts the purchase. The book's
 * events unlock the button and redraw, and closing the pop-up redraws once more.
 */
#include "game/cards/CardUpgradeWindow.h"

#include "game/backend/PlayFabController.h"
#include "game/cards/CardProgress.h"
#include "game/cards/ChainCard.h"
#include "game/cards/DebugLog.h"
#include "game/cards/UpgradeEffectWindow.h"
#include "game/core/Inventory.h"
#include "game/core/LocalName.h"
#include "game/core/MoneyFormat.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

#include <fmt/format.h>

namespace game {
namespace {

// Investments stop selling at this level even if their lists go on; other cards take their limit
// from `ChainCard::LevelLimit`.
constexpr int investmentLevelLimit = 10;

} // namespace

CardUpgradeWindow::CardUpgradeWindow() : CardUpgradeWindow(MainCardBook()) {}

// `progress` and `popup` are added here and not beside their declarations, because the header only
// forward-declares their types.
CardUpgradeWindow::CardUpgradeWindow(CardBook& book)
    : Window("cards/CardWindow", ui::Layer::Popup), book(book),
      progress(Add<CardProgress>("progress")), popup(Add<UpgradeEffectWindow>("UpgradeEffect")) {
    UIHandler::Register(*this, "Card Upgrade");
    AddCloseButton([this] { CloseCardUpgradeWindow(); });
    purchaseButton.Clicked.Subscribe(this, &CardUpgradeWindow::OnPurchaseButtonClick);
    popup.CloseRequested.Subscribe(this, &CardUpgradeWindow::CloseUpgradeEffectWindow);
    effectText.SetSpriteSheet("upgrades");
    maxEffectText.SetSpriteSheet("upgrades");
}

void CardUpgradeWindow::Start() {
    book.UpgradeComplete().Subscribe(this, &CardUpgradeWindow::OnPurchaseSettled);
    book.UpgradeFailed().Subscribe(this, [this] {
        // Dismissed before the redraw, since the effect line is not rewritten while the pop-up is
        // enabled.
        popup.Dismiss();
        OnPurchaseSettled();
    });
    PlayFabController::PFC->InventoryRetrieved.Subscribe(this, &CardUpgradeWindow::UpdateView);
}

void CardUpgradeWindow::OpenCardUpgradeWindow(std::string_view catalogId, bool epic) {
    // Built first because it throws for an unknown id, at which point the window is still
    // unchanged.
    const ChainCard card(catalogId, book);
    card.MarkSeen();
    thisCatalogId = catalogId;
    currentInvestment.reset();
    SetCard(book.Title(card.info), CardTexts::Description(card.info), book.Picture(card.info));
    Open(epic ? "epic" : "legendary", card.info.effect,
         epic ? ScriptLocalization::Building_Upgrade() : ScriptLocalization::Global_Upgrade());
}

void CardUpgradeWindow::OpenCardUpgradeWindowInvestments(InvestmentCard investment) {
    thisCatalogId = investment.data->DisplayName;
    SetCard(LocalName(thisCatalogId), investment.description, investment.icon);
    // Moved only after `SetCard` has read the description and the picture from it.
    currentInvestment = std::move(investment);
    Open("uncommon", "", ScriptLocalization::Investment_Upgrade());
}

void CardUpgradeWindow::SetCard(const std::string& name, const std::string& description,
                                const std::string& picture) {
    cardName.SetText(name);
    popup.title.SetText(name);
    cardDescription.SetText(description);
    icon.SetSprite(picture);
    popup.cardIcon.SetSprite(picture);
}

void CardUpgradeWindow::Open(const std::string& rarity, const std::string& effect,
                             const std::string& heading) {
    for (engine::Node* window : std::array<engine::Node*, 2>{this, &popup}) {
        window->SetTrait("rarity", rarity);
        window->SetTrait("effect", effect);
    }
    mainTitle.SetText(heading);
    popup.subtitle.SetText(heading);
    // Must come before `UpdateView`, which does nothing for a disabled window.
    SetEnabled(true);
    UpdateView();
}

// Leaves `purchaseInProgress` as it is: a window reopened before the answer, even on another card,
// keeps its button locked.
void CardUpgradeWindow::CloseCardUpgradeWindow() {
    currentInvestment.reset();
    popup.Dismiss();
    SetEnabled(false);
}

void CardUpgradeWindow::UpdateView() {
    // Events may arrive while the window is closed. After an investment was shown,
    // `currentInvestment` is empty but `thisCatalogId` still holds the investment's name, which
    // the building view would wrongly look up as a card's id.
    if (!IsEnabled()) {
        return;
    }
    if (!currentInvestment) {
        UpdateBuildingView();
    } else if (currentInvestment->owner.IsAlive()) {
        UpdateInvestmentView();
    } else {
        // `state` and `data` may have gone with their owner, so they are not read any more.
        CloseCardUpgradeWindow();
    }
}

void CardUpgradeWindow::UpdateBuildingView() {
    const ChainCard card(thisCatalogId, book);
    const int level = thisCurrentCardLevel = card.Level();
    thisCurrentCards = card.Held();
    // Sets `isMax`, which the lines below rely on.
    ShowPrice(card.Breaks(), card.Costs(), card.LevelLimit());
    // The investment view may have hidden the button.
    purchaseButton.SetActive(true);
    levelText.SetText(level > 0 ? fmt::format("{}{}", ScriptLocalization::Level(), level) : "");

    maxEffectText.SetActive(isMax);
    effectText.SetActive(!isMax);
    if (isMax) {
        maxEffectText.SetText(book.MaxEffect(card.info, level));
    } else if (!popup.IsEnabled()) {
        // While the pop-up is up, the line keeps the old rise even if the purchase has already
        // settled; `CloseUpgradeEffectWindow` brings it up to date.
        effectText.SetText(book.UpgradeEffect(card.info, level));
    }
}

void CardUpgradeWindow::UpdateInvestmentView() {
    const auto& tables = CardTables();
    const int level = thisCurrentCardLevel = currentInvestment->state->Level;
    thisCurrentCards = engine::Find<Inventory>()->GetCurrentInvestmentCards(thisCatalogId);
    // The button disappears once the lists hold no further price. At the level limit with prices
    // left it stays and reads "Max".
    purchaseButton.SetActive(ShowPrice(tables.InvestmentUpgradeBreaks,
                                       tables.InvestmentUpgradeCosts, investmentLevelLimit));
    levelText.SetText(level > 0 ? fmt::format("{} {}", ScriptLocalization::Level(), level) : "");

    maxEffectText.SetActive(false);
    effectText.SetActive(true);
    if (!popup.IsEnabled()) {
        effectText.SetText(CardTexts::InvestmentEffect(
            thisCatalogId, currentInvestment->data->Multiplier, tables, level));
    }
}

bool CardUpgradeWindow::ShowPrice(const std::vector<int>& breaks, const std::vector<int>& costs,
                                  int levelLimit) {
    const int level = thisCurrentCardLevel;
    // The last entry is not for sale: with 5 breaks and 4 costs, levels 0 to 2 have a price and
    // level 3 has none. Signed sizes let an empty list give -1, so no level is listed.
    const bool listed = level < std::min(std::ssize(breaks), std::ssize(costs)) - 1;
    if (listed) {
        thisCurrentCardCost = breaks.at(level);
        thisCurrentCashCost = costs.at(level);
        progress.Show(thisCurrentCards, thisCurrentCardCost, thisCurrentCashCost, book.Cash());
    } else {
        progress.ShowMax();
    }

    // Without a listed price the two cost fields keep their earlier values, so `isMax` has to be
    // tested before `hasCards` means anything.
    isMax = !listed || level >= levelLimit;
    const bool hasCards = thisCurrentCards >= thisCurrentCardCost;
    // Missing cash does not disable the button, because the tap is what opens the offer for the
    // missing sum.
    purchaseButton.SetInteractable(!isMax && hasCards && !purchaseInProgress);
    if (isMax) {
        purchaseButton.SetText(platform::Translate("Max"));
    } else if (hasCards) {
        purchaseButton.SetText("<sprite=0>" + MoneyFormat::FormatNumber(thisCurrentCashCost));
    } else {
        purchaseButton.SetText(ScriptLocalization::Find_Additional_Cards());
    }
    return listed;
}

void CardUpgradeWindow::OnPurchaseButtonClick() {
    // Cash is read again at the tap, as it may have changed since the price was drawn. A price of
    // 500 against 320 in cash leaves 180 missing.
    const double missing = thisCurrentCashCost - book.Cash();
    if (thisCurrentCards >= thisCurrentCardCost && missing <= 0) {
        DebugLog("Upgrade valid, has resources");
        OnUpgradeConfirm();
        return;
    }
    DebugLog("Purchase invalid, doesn't have enough cash");
    if (missing > 0) {
        book.OpenNotEnoughCash(missing);
    }
}

void CardUpgradeWindow::OnUpgradeConfirm() {
    // Set before the purchase starts, because `Buy` may settle at once and clear the flag; set
    // afterwards, it would keep the button locked.
    purchaseInProgress = true;
    purchaseButton.SetInteractable(false);
    if (currentInvestment) {
        const InvestmentCard& investment = *currentInvestment;
        // Presented before the purchase, so that a failure reported at once still finds the pop-up
        // to dismiss and the level is still the old one.
        popup.Present(CardTexts::InvestmentStep(thisCatalogId, investment.data->Multiplier,
                                                CardTables(), thisCurrentCardLevel),
                      cardDescription.GetText());
        engine::Find<Inventory>()->PurchaseInvestmentUpgrade(investment.owner, thisCatalogId,
                                                             *investment.state, *investment.data);
    } else {
        // `info` refers to the entry that `FindCard` returned, so it outlives the temporary
        // `ChainCard`.
        const CardInfo& card = ChainCard(thisCatalogId, book).info;
        popup.Present(CardTexts::Step(card, book.Tables(), thisCurrentCardLevel),
                      CardTexts::DescriptionPrefix(card) + cardDescription.GetText());
        book.Buy(card, thisCurrentCardCost, thisCurrentCashCost);
    }
}

void CardUpgradeWindow::OnPurchaseSettled() {
    purchaseInProgress = false;
    UpdateView();
}

void CardUpgradeWindow::CloseUpgradeEffectWindow() {
    popup.Dismiss();
    UpdateView();
}

} // namespace game
