#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "game/core/RewardModels.h"
#include "game/progression/investments/InvestmentRules.h"

namespace platform {
struct ItemInstance;
} // namespace platform

namespace game {

class InvestmentFace;

/// One investment and its card. A passive one fills up tick by tick until it is collected; an
/// active one gives a bonus while its timer runs. The Diamond Mine is a passive one that is rented
/// for real money, and the card industry one that needs the pass and yields a card drop.
class Investment : public engine::Component {
public:
    /// `state` is the saved one and must stay where it is.
    Investment(MagnorClasses::InvestmentData data, MagnorClasses::InvestmentState& state);

private:
    // What the frame's step reads in every frame comes first, next to the node's own flags, so
    // that the 22 investments' steps wait for as few cache lines as they can.

    /// The frame's steps are this investment's to take once its start step ran, as the frame
    /// loop's are a component's.
    bool started = false;
    float loopTimer = 0;

public:
    MagnorClasses::InvestmentState& InvestmentState;
    const std::string InvestmentName;
    const MagnorClasses::InvestmentData InvestmentData;
    const bool IsCardIndustry;
    /// How many reasons there are for the call-to-action mark.
    int CTACount = 0;

    /// Makes the card's widgets, once: the list makes them as it is first shown, as nothing
    /// shows or reads them before, and a reload is spared 35 nodes for each investment.
    void MakeFace();

    // --- Running ---
    void GetState();
    void UpdateProduction();
    /// Time travel leaves the mine and the card industry alone.
    void AdvanceProgress(float timeToAdvance, bool isTimeTravel);

    // --- What the player does ---
    void PurchaseCatalogInvestment();
    void CatalogInvestmentPurchaseConfirmed();
    void CollectInvestment();
    void OnActivateInvestment();
    void OnIconUgpradeButton();
    void CollectCardIndustry();
    void OnNotificationToggle();

    // --- Names ---
    const std::string& Icon() const { return icon; }
    const std::string& GetLocalizedInvestmentName() const;
    /// What the upgrade card improves.
    std::string GetLocalization() const;

    /// The frame's step of every started and active investment of `investments`, in turn and in
    /// their order, each guarded as the frame loop guards a component's: one component takes
    /// them for all the investments, as the frame loop's call of each one's own step cost as much
    /// as its work in most frames.
    static void StepAll(const std::vector<Investment*>& investments);

protected:
    void Start() override;

private:
    /// Advances the progress by the frame's `seconds`, and shows it while the list is open.
    void Step(float seconds, bool listIsOpen);

    bool IsDiamondMine() const { return InvestmentName == InvestmentRules::diamondMine; }
    bool HasUpgradeCard() const { return !IsDiamondMine() && !IsCardIndustry; }
    bool IsFull() const { return InvestmentState.Ticks >= InvestmentData.MaxTicks; }
    bool IsRunning() const { return InvestmentState.CurrentProgress >= 1; }
    const platform::ItemInstance* FindItem() const;
    int YieldPerTick() const;
    int ActivationPrice() const;

    // Investment.cpp
    void InvestmentLoop();
    void PostPurchaseManagerPassive();
    void PostPurchaseManagerActive();
    void ApplyBonus() const;
    void RequestYield(const std::string& function, engine::Json argument);
    void SetCollecting(bool busy);
    void TakeYield(int amount, int ticks);

    // InvestmentSpecials.cpp
    void DiamondMinePostManager();
    void CheckCardIndustryReward();
    void GetCardIndustryDrop();
    void ForgetCardIndustryDrop();
    void ShowDiamondMine();
    void ShowCardIndustry();

    // InvestmentPurchase.cpp
    double Funds() const;
    void OnPurchased(const std::string& itemId, const std::string& currency);
    void AddNetworth(double amount);
    engine::Routine SetPriceRoutine();
    void PrePurchaseSet();

    // InvestmentVisuals.cpp
    void SetCTA();
    void SetVisuals();
    void SetCards();
    void ShowProduction();
    void ShowTickTimer();
    void ShowActivation();

    const std::string icon;
    /// Null until the list is first shown.
    InvestmentFace* face = nullptr;
    /// The second that the tick timer shows.
    int shownSecond = -1;
    /// Production is full or the timer has run out: the card waits for the player.
    bool isMaxed = false;
    /// Half of the timer has passed, so activating again costs only the used share.
    bool refresh = false;
    bool collecting = false;
    /// The same for every attempt at one collection.
    std::string receiptId;
    bool purchasing = false;
    bool isNewCardFlag = false;

    std::string rmPurchasePrice = "LOADING";
    /// The store is ready and has the mine's product, whose price is then written in the player's
    /// currency when the offer first shows, not at the start.
    bool rmPriceDue = false;
    /// Seconds until the mine expires, counted down from the expiry last read.
    double rmTimeLeft = 0;
    std::optional<engine::DateTime> knownExpiry;

    std::optional<DisplayRewardModel> cardIndustryReward;
    bool waitingForCardIndustryReward = false;
};

} // namespace game
