#pragma once

#include "engine/ui/Window.h"
#include "game/core/InvestmentRecords.h"

namespace game {

class CardBook;
class CardProgress;
class UpgradeEffectWindow;

/// What the card window needs of an investment.
struct InvestmentCard {
    /// The investment; `state` and `data` must stay where they are for as long as it lives.
    engine::Owner owner;
    MagnorClasses::InvestmentState* state = nullptr;
    const MagnorClasses::InvestmentData* data = nullptr;
    std::string icon;
    /// In the player's language.
    std::string description;
};

/// Shows one building, global or investment card and sells its next level for cards and cash.
/// The book says whose economy it sells in; investments are the main game's only.
class CardUpgradeWindow : public ui::Window {
public:
    explicit CardUpgradeWindow(CardBook& book);
    CardUpgradeWindow();

    /// `epic` for a building's card, otherwise a global one.
    void OpenCardUpgradeWindow(std::string_view catalogId, bool epic);
    void OpenCardUpgradeWindowInvestments(InvestmentCard investment);
    /// Harmless when the window is closed.
    void CloseCardUpgradeWindow();

    void OnPurchaseButtonClick();
    void CloseUpgradeEffectWindow();

protected:
    void Start() override;

private:
    void Open(const std::string& rarity, const std::string& effect, const std::string& heading);
    void SetCard(const std::string& name, const std::string& description,
                 const std::string& picture);
    void UpdateView();
    void UpdateBuildingView();
    void UpdateInvestmentView();
    /// Returns whether the lists hold a price for the next level.
    bool ShowPrice(const std::vector<int>& breaks, const std::vector<int>& costs, int levelLimit);
    void OnUpgradeConfirm();
    void OnPurchaseSettled();

    CardBook& book;
    /// For an investment, its name.
    std::string thisCatalogId;
    std::optional<InvestmentCard> currentInvestment;
    bool isMax = false;
    /// From the tap until the server's answer.
    bool purchaseInProgress = false;
    int thisCurrentCards = 0;
    int thisCurrentCardLevel = 0;
    int thisCurrentCardCost = 0;
    int thisCurrentCashCost = 0;

    ui::Text& mainTitle = Add<ui::Text>("mainTitle");
    ui::Image& icon = Add<ui::Image>("icon");
    ui::Text& cardName = Add<ui::Text>("cardName");
    ui::Text& cardDescription = Add<ui::Text>("cardDescription");
    ui::Text& levelText = Add<ui::Text>("levelText");
    ui::Text& effectText = Add<ui::Text>("effectText");
    ui::Text& maxEffectText = Add<ui::Text>("maxEffectText");
    ui::Button& purchaseButton = Add<ui::Button>("purchaseButton");
    CardProgress& progress;
    UpgradeEffectWindow& popup;
};

} // namespace game
