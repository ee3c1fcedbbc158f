#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/BusinessState.h"
#include "game/core/Cards.h"
#include "game/core/InvestmentRecords.h"
#include "platform/backend/BackendRecords.h"

#include <array>

namespace game {

namespace MagnorClasses {
struct PlayerSave;
}
struct UpgradeFamily;
class WalletDisplay;

/// One kind of time travel and the player's stack of it.
struct TimeTravelStock {
    int hours = 0;
    std::string itemId;
    int units = 0;
    /// In diamonds; 0 until the catalog has been read.
    int price = 0;
    /// Empty when none is held, and absent before the first inventory read.
    std::optional<std::string> instanceId;
};

/// The wallet: the main scene's mirror of the currencies, cards and time travels that the backend
/// holds. Only an inventory read changes them; whoever spends calls the backend and reads again.
class Inventory : public engine::Component {
public:
    Inventory();

    // --- Balances ---
    engine::Event CashBalanceChanged;
    engine::Event DiamondsBalanceChanged;
    engine::Event OnResearchValueChanged;

    Observed<double> Cash{[this](double cash) { SetCash(cash); }};
    Observed<int> Diamonds{[this](int diamonds) { SetDiamonds(diamonds); }};
    Observed<int> Research{OnResearchValueChanged};

    /// The top bar hands its texts to this.
    WalletDisplay& display;
    void UpdateResourceDisplays();
    void UpdateWorkerDisplays();

    // --- Reading the inventory ---
    /// Cleared by whoever starts a spend and set by the next read; spend buttons wait for it.
    bool inventoryRetrieved = false;
    engine::DateTime lastRefreshed;
    std::vector<platform::ItemInstance> playerInventory;
    /// Gained cards are counted only from 3 seconds after the start.
    bool LoadDelayComplete = false;

    /// Takes in a completed read: balances, cards, time travels and the three fields above. The
    /// first read is a baseline and counts nothing as earned.
    void Fill(const std::vector<platform::ItemInstance>& items,
              const std::map<std::string, int>& currencies);
    /// Applies the gateway's currency map.
    void UpdateInventory();
    /// Reads again when forced, or when the last read is more than 10 seconds old.
    void RefreshInventory(bool forceRefresh);
    /// Reads again when the wallet is stale and the player is on the main screen.
    void AutoRefresh();

    // --- Cards; an unknown one has the count 0 and an empty instance id ---
    engine::Event ProductionCardsChanged;
    engine::Event EpicLegCardsChanged;
    engine::Event InvestmentCardsChanged;

    /// For a card of any kind.
    int CardCount(std::string_view cardId) const;
    int CardCount(const CardInfo& card) const { return StackOf(&card).count; }
    void SetCardCount(const CardInfo& card, int count);
    /// Every kind but "Speed" means "Power".
    int GetCurrentProductionCards(const MagnorClasses::BusinessState& line,
                                  std::string_view kind) const;
    int GetCurrentEpicLegCards(std::string_view catalogId) const;
    int GetCurrentInvestmentCards(std::string_view investmentName) const;
    int GetCurrentInvestmentCardsByCatalog(std::string_view catalogId) const;

    std::string UpgradeCardIdLookUp(const MagnorClasses::BusinessState& line,
                                    std::string_view kind) const;
    std::string GetCurrentEpicLegCardsInstance(std::string_view catalogId) const;
    /// These two log an error when they find no stack.
    std::string BuildingCardIdLookUp(std::string_view catalogId) const;
    std::string InvestCardIdLookUp(std::string_view investmentName) const;

    // --- Upgrades; the caller has checked that the player can pay ---
    engine::Event ProductionUpgradeComplete;
    /// For building, global and investment upgrades.
    engine::Event BuildingUpgradeComplete;
    /// An upgrade of any kind was refused, or its call failed.
    engine::Event UpgradeFailed;
    /// The level of "B4Storage" has risen; its effect is set afterwards.
    engine::Event FactoryStorageBought;
    // The level and the effect of "B4Line", "B5Train" or "B5Workers" have risen.
    engine::Event FactoryLaneBought;
    engine::Event TrainLaneBought;
    engine::Event TrainWorkersBought;

    /// `upgradeType` is "Speed" or "Power". The state must stay where it is until the answer.
    void PurchaseProductionUpgrade(MagnorClasses::BusinessState& currentBusinessState,
                                   const std::string& upgradeType);
    void PurchaseBuildingUpgrade(const std::string& catalogId, int upgradeCardCost,
                                 int upgradeCashCost);
    /// `state` must stay where it is for as long as `investment` lives.
    void PurchaseInvestmentUpgrade(engine::Owner investment, const std::string& investmentName,
                                   MagnorClasses::InvestmentState& state,
                                   const MagnorClasses::InvestmentData& data);

    // --- Time travels of 1, 4 and 24 hours ---
    std::array<TimeTravelStock, 3> timeTravels{{{1, "timeTravel1h", 0, 0, {}},
                                                {4, "timeTravel4h", 0, 0, {}},
                                                {24, "timeTravel24h", 0, 0, {}}}};
    /// The item is used up; the time-travel window skips these seconds.
    engine::EventOf<double> TimeTravelConsumed;
    engine::Event TimeTravelFailed;

    /// Throws std::out_of_range for any other length.
    const TimeTravelStock& TimeTravelOf(int hours) const;
    void GetItemPrices();
    void PurchaseTimeTravel(int hours);
    void UseTimeTravel(int timeTravelType);

    // --- Packs of 1, 4 and 8 random cards ---
    /// The pack is paid for; the shop closes.
    engine::Event CardPackPurchased;
    /// One card of the pack, by id, to be shown as a reward tile.
    engine::EventOf<const std::string&> RandomCardDrawn;
    /// The draw has ended, well or badly; the shop hides its loading markers.
    engine::Event CardPackSettled;

    /// `shownPrice` is used only when the catalog does not list the pack.
    void PurchaseRandomRandomCard(int number, int shownPrice = 0);

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    struct CardStack {
        int count = 0;
        /// The last one seen, also after the stack is gone.
        std::string instanceId;
    };

    static MagnorClasses::PlayerSave& Save();
    static void ReportFailure(const std::string& function, const platform::BackendError& error);
    void SetCash(double cash);
    void SetDiamonds(int diamonds);
    void ApplyCurrencies(const std::map<std::string, int>& currencies);
    void FillCards();
    void FillTimeTravels();
    const CardStack& StackOf(const CardInfo* card) const;
    bool IsStale() const;

    void RecoverFromFailedPurchase();
    void FinishTimeTravel(int hours);
    void DrawRandomCards(int number);
    /// Calls `answered` with whether the server took the price; not at all when the call fails.
    void PayForUpgrade(engine::Json cashCost, int cardCost, const std::string& instanceId,
                       std::function<void(bool paid)> answered);
    int RaiseLevel(const UpgradeFamily& family);

    std::map<std::string, CardStack, std::less<>> cards;
    bool hasBaseline = false;
    bool hasRun = false;
};

} // namespace game
