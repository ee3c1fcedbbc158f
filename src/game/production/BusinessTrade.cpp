/*
 * Handles what a line costs, what a purchase moves, and the cash that its growth earns. A purchase
 * works out one amount from the balances, takes the price from workers, resources and the previous
 * line, and then adds the units. UpdateUnitDisplay turns growth in units into trades,
 * SetCashToCollect turns uncollected trades into cash, and OnCashCollect marks them as collected.
 */
#include "game/core/Formatting.h"
#include "game/production/Business.h"
#include "game/production/BuyPercentageButton.h"
#include "game/production/LineRow.h"
#include "game/production/Surroundings.h"
#include "game/production/UpgradeTrack.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/CashDisplay.h"
#include "game/shell/FTUEReborn.h"

#include <cmath>

namespace game {
namespace {

/// The tutorial reminds a player who keeps buying one by one of the buy-amount button.
void CountSinglePurchase() {
    const auto& tutorial = engine::Find<FTUEReborn>();
    if (tutorial && engine::Find<BuyPercentageButton>()->buyPercentage == "x1" &&
        Surroundings::Save().FTUESteps.contains("BuyButton") &&
        !tutorial->buyButtonFTUE.IsActiveSelf()) {
        ++tutorial->buyButtonReminderCount;
    }
}

/// Among huge amounts the cost of all that is affordable can round to more than the balance.
void Take(Observed<double>& balance, double cost) {
    // A cost of zero, or one that is not a number, leaves the balance untouched. Otherwise the
    // result stops at zero: 3 minus 5 gives 0.
    if (cost > 0) {
        balance = std::max(0.0, balance - cost);
    }
}

} // namespace

LineFormulas::Goods Business::Held() const {
    const auto& save = Surroundings::Save();
    // A line without a previous one holds 0 of its units, so the pointer is never followed when
    // null.
    return {save.WorkerUnits,
            {save.ResourceAUnits, save.ResourceBUnits, save.ResourceCUnits},
            previousBusiness ? previousBusiness->BusinessState->CurrentUnits.Get() : 0};
}

double Business::AffordableUnits() const {
    return LineFormulas::AffordableUnits(price, Held());
}

double Business::AmountToBuy() const {
    return ConvertPercentage(AffordableUnits(), engine::Find<BuyPercentageButton>()->buyPercentage);
}

void Business::SetCosts() {
    priceIsStale = true;
    // An expired business is not buyable, whatever its player could afford.
    row.SetBuyable(!businessExpired && AffordableUnits() > 0);
}

void Business::OnBuyUnitsButton() {
    if (businessExpired || BusinessState->State != Unlocked) {
        return;
    }
    CountSinglePurchase();
    // Fixed before anything is paid, because it depends on the balances that the payments below
    // reduce.
    const double amount = AmountToBuy();
    // Written as a negation so that a result that is not a number is refused along with zero.
    if (!(amount > 0)) {
        return;
    }
    buyTimer = 0;
    buyTutorialArrow.SetActive(false);
    AudioPlayer::standardClickFX();

    auto& save = Surroundings::Save();
    // Prices are per unit: 10 units at 2 workers each take 20 workers.
    Take(save.WorkerUnits, amount * price.workers);
    for (const Building& payer : Buildings()) {
        Take(save.*payer.resource, amount * price.resources[payer.index]);
    }
    // Only a line with a previous one may have such a price, as the pointer is followed here.
    if (price.previous > 0) {
        previousBusiness->SpendUnits(amount * price.previous);
    }
    AddUnits(amount);
    // Comes after AddUnits, so the next line looks at its state with the new units already in
    // place.
    if (nextBusiness) {
        nextBusiness->GetBusinessState();
    }
}

void Business::SpendUnits(double units) {
    Take(BusinessState->CurrentUnits, units);
    row.FloatSpent(units);
}

void Business::AddUnits(double units) {
    BusinessState->CurrentUnits += units;
}

void Business::UpdateUnitDisplay() {
    auto& line = *BusinessState;
    rowIsStale = true;
    // Recounts only when a new power of ten is reached or CashTrades was changed elsewhere. With 2
    // trades the next count is due at 1000 units.
    if (line.CashTrades != tradesCounted || line.CurrentUnits >= nextTradeAt) {
        // The maximum keeps earned trades when units are spent: falling from 1000 units to 50
        // takes none away.
        line.CashTrades = std::max(line.CashTrades, LineFormulas::PowersOfTen(line.CurrentUnits));
        tradesCounted = line.CashTrades;
        nextTradeAt = std::pow(10.0, line.CashTrades + 1);
    }
    if (line.CashTrades > line.CashCollected) {
        SetCashToCollect();
    }
}

void Business::SetCashToCollect() {
    const auto& save = Surroundings::Save();
    auto& line = *BusinessState;
    line.CashToCollect = LineFormulas::CashOf({
        .cashPerTrade = Surroundings::Tables().*building.cashPerTick,
        .trades = line.CashTrades - line.CashCollected,
        .lineId = line.Id,
        .investmentBonus = Surroundings::InvestmentCashBonus(building),
        .modifier = save.*building.cashModifier + save.GCashModifier,
    });
}

void Business::OnCashCollect(bool animateCash, bool isEndOfLevelCollect) {
    auto& line = *BusinessState;
    if (animateCash) {
        row.LaunchCash();
    }
    // The cash must be queued before it is zeroed below. An end-of-level collection queues nothing
    // here but still marks the trades as collected.
    if (!isEndOfLevelCollect) {
        engine::Find<CashDisplay>()->AddCashQueue(line.CashToCollect, "Business");
    }
    line.CashToCollect = 0;
    line.CashCollected = line.CashTrades;
    row.ShowCash(0);
}

void Business::CheckUpgradeAvailable() {
    bool available = false;
    bool isNew = false;
    for (const TrackKind& kind : trackKinds) {
        const TrackStanding track(kind, *BusinessState);
        // One track with cards, or one that is new, is enough to set the flag for the whole line.
        available = available || track.HasCards();
        isNew = isNew || track.IsNew();
    }
    row.ShowUpgrades(available, isNew);
}

} // namespace game
