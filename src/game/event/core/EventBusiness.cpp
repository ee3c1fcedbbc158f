#include "game/event/core/EventBusiness.h"

#include "engine/Guard.h"
#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Formatting.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventFormulas.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventLook.h"
#include "game/event/upgrades/globals/GlobalUpgradeRules.h"
#include "game/production/BuyPercentageButton.h"
#include "game/production/LineRow.h"
#include "game/production/LineStates.h"
#include "game/production/PressDetector.h"
#include "game/shell/AudioPlayer.h"

#include <bit>
#include <cmath>

namespace game {
namespace {

LineFormulas::Goods PriceOf(const MagnorClasses::BusinessData& line) {
    return {static_cast<double>(line.BaseCostWorkers),
            {ParseScaleText(line.BaseCostResourceA), ParseScaleText(line.BaseCostResourceB),
             ParseScaleText(line.BaseCostResourceC)},
            line.Id > 1 ? ParseScaleText(line.BaseCostPrevious) : 0};
}

// This and the two helpers below go through the handler at every call, so it must exist before a
// line uses them.
EventPlayerSave& Save() {
    return *EventGameHandler::eGameHandler->eventPlayerSave;
}

const EventDataHandler::LiveEventData& Data() {
    return EventGameHandler::eGameHandler->Definition();
}

EventInventory& Wallet() {
    return *EventGameHandler::eGameHandler->eInventory;
}

} // namespace

// The row, price and unlock cost are made from `ThisBusiness`, because `definition` has already
// been moved from.
EventBusiness::EventBusiness(MagnorClasses::BusinessData definition, const EventBuilding& building)
    : ThisBusiness(std::move(definition)), building(building),
      row(Add<LineRow>("row", ThisBusiness, EventLook::LineLook(ThisBusiness))),
      price(PriceOf(ThisBusiness)), unlockCost(ParseScaleText(ThisBusiness.UnlockCost)) {
    LineRow::Widgets& made = row.Made();
    made.tapButton.Clicked.Subscribe(this, &EventBusiness::OnClick);
    made.buyButton.Clicked.Subscribe(this, &EventBusiness::OnBuyUnitsButton);
    made.collectButton.Clicked.Subscribe(this, &EventBusiness::OnCashCollect);
    made.infoButton.SetActive(false);
    // The press detector runs the same purchase as a click, so every repeat passes through all the
    // checks in `OnBuyUnitsButton`.
    Add<PressDetector>("pressDetector", made.buyButton, [this] { OnBuyUnitsButton(); });
}

void EventBusiness::BusinessInit() {
    auto& line = *BusinessState;
    // A line that is open must own at least one unit, since without units it could neither run nor
    // feed the line before it.
    if (!line.IsLocked && line.CurrentUnits == 0) {
        line.CurrentUnits = 1;
    }
    EventInventory& wallet = Wallet();
    // What the wallet holds and the share to buy make only the offer stale.
    const auto offerStale = [this] { offerIsStale = true; };
    wallet.WorkersBalanceChanged.Subscribe(this, offerStale);
    wallet.ResourceBalanceChanged.Subscribe(this, offerStale);
    engine::Find<BuyPercentageButton>()->BuyPercentageToggled.Subscribe(this, offerStale);
    // The line before decides whether this one opens, so each change in its units is checked here.
    // The first line has none and skips this.
    if (previousBusiness) {
        previousBusiness->BusinessState->CurrentUnitsChanged.Subscribe(this, [this] {
            CheckUnlocked();
            rowIsStale = true;
        });
    }
    line.CurrentUnitsChanged.Subscribe(this, [this] {
        CountTrades();
        rowIsStale = true;
    });
    GetBusinessState();
    CountTrades();
    SetCashToCollect();
    UpdateProductionLine();
    // Set last, because `Step` and `LateStepAll` take it as the sign that the state, the trades
    // and the speed are ready.
    Initialized = true;
}

void EventBusiness::GetBusinessState() {
    SetState(LineStates::StateOf(*BusinessState, ThisBusiness.Id, Held().previous, unlockCost));
}

// A line standing by hides its whole row; the other states show one of the two panels. The state
// is also applied to the saved line, and the row is marked for redrawing.
void EventBusiness::SetState(int state) {
    row.SetActive(state != StandingBy);
    row.Made().lockedPanel.SetActive(state == Locked);
    row.Made().unlockedPanel.SetActive(state == Unlocked);
    LineStates::Apply(*BusinessState, state);
    rowIsStale = true;
}

// Runs whenever the previous line's units change, and moves this line forward only: no branch here
// locks or hides it again when those units are spent. Opening grants a first unit, but only if the
// line has none.
void EventBusiness::CheckUnlocked() {
    const double previous = previousBusiness->BusinessState->CurrentUnits;
    if (previous >= unlockCost) {
        if (BusinessState->State != Unlocked) {
            SetState(Unlocked);
        }
        if (BusinessState->CurrentUnits == 0) {
            AddUnits(1);
        }
    } else if (previous >= LineStates::unitsToReveal && BusinessState->State == StandingBy) {
        SetState(Locked);
    }
}

// Gathers what all lines of one building share, so that `LateStepAll` can read it once for several
// lines. `doubled` holds with either the timed boost or the pass, as the saved `ProductionBoost`
// stands for the timed one alone.
EventBusiness::BuildingSources EventBusiness::BuildingSourcesNow(const EventBuilding& building) {
    const EventPlayerSave& save = Save();
    const auto index = building.index;
    return {
        .data = &Data(),
        .buildingSpeed = save.*building.speedMultiplier,
        .speedRule = GlobalUpgradeRules::SpeedMultiplier(save, index),
        .globalSpeedLevel = save.GSpeedLevel,
        .powerLevel = save.*building.powerLevel,
        .powerRule = GlobalUpgradeRules::PowerMultiplier(save, index),
        .globalPowerLevel = save.GPowerLevel,
        .doubled = save.ProductionBoost || PlayFabController::PFC->divozodIdorIsActive,
        .magicChanceLevel = save.*building.magicChanceLevel,
        .magicChanceRule = GlobalUpgradeRules::MagicChance(save, index),
        .globalMagicChanceLevel = save.GMagicChanceLevel,
        .magicPowerLevel = save.*building.magicPowerLevel,
        .globalMagicPowerLevel = save.GMagicPowerLevel,
    };
}

inline EventBusiness::Sources EventBusiness::SourcesNow(const BuildingSources& shared) const {
    const auto& line = *BusinessState;
    return {
        .units = std::bit_cast<std::uint64_t>(line.CurrentUnits.Get()),
        .speedTier = line.SpeedTier,
        .powerTier = line.PowerTier,
        .building = shared,
    };
}

float EventBusiness::GetSpeed() {
    return SpeedFrom(SourcesNow(BuildingSourcesNow(building)));
}

// Uses the `highSpeedMutliplier` left by the last speed calculation, so `GetSpeed` has to come
// first whenever the sources may have changed.
double EventBusiness::GetProduction(bool isReal) {
    return ProductionFrom(SourcesNow(BuildingSourcesNow(building)), isReal);
}

// Works out the cycle and stores its length in the saved line and its high speed factor in this
// object, where `ProductionFrom` picks it up. Missing upgrades count as a factor of at least 1, so
// they cannot slow the line or bring its speed to zero.
float EventBusiness::SpeedFrom(const Sources& sources) {
    const BuildingSources& shared = sources.building;
    const auto& data = *shared.data;
    auto& line = *BusinessState;
    const LineFormulas::Cycle cycle = LineFormulas::CycleOf({
        .baseSpeed = ThisBusiness.BaseSpeed,
        .tierEffect = sources.speedTier < 1
                          ? 1
                          : std::max(1, EventDataHandler::LevelEntry(
                                            data.ProductionUpgradeEffectsSpeed, sources.speedTier)),
        .building = std::max(1, shared.buildingSpeed) * shared.speedRule,
        .global = std::max(
            1, EventDataHandler::LevelEntry(data.GlobalUpgradeEffects, shared.globalSpeedLevel)),
    });
    highSpeedMutliplier = cycle.highSpeedFactor;
    line.CurrentSpeed = cycle.seconds;
    return cycle.seconds;
}

double EventBusiness::ProductionFrom(const Sources& sources, bool isReal) {
    const BuildingSources& shared = sources.building;
    const auto& data = *shared.data;
    auto& line = *BusinessState;
    using EventDataHandler::LevelEntry;
    const int globalPower = LevelEntry(data.GlobalUpgradeEffects, shared.globalPowerLevel);
    double output = EventFormulas::OutputOf({
        .units = std::bit_cast<double>(sources.units),
        .baseProduction = ThisBusiness.BaseProduction,
        .tierEffect = LevelEntry(data.ProductionUpgradeEffects, sources.powerTier),
        .buildingPower =
            LevelEntry(data.BuildingUpgradeEffects, shared.powerLevel) * shared.powerRule,
        .globalPower = globalPower,
        .doubled = shared.doubled,
        .highSpeedFactor = highSpeedMutliplier,
    });
    // Stored before the magic draw, so the saved and displayed output is that of an ordinary
    // cycle; a hit raises only the returned amount.
    line.CurrentProduction = output;
    line.CurrentMagicChance = LineFormulas::CritChance(
        1,
        LevelEntry(data.BuildingUpgradeMagicChance, shared.magicChanceLevel) +
            shared.magicChanceRule,
        LevelEntry(data.GlobalUpgradeMagicChance, shared.globalMagicChanceLevel));
    line.CurrentMagicPower = LineFormulas::CritMultiplier(
        1, LevelEntry(data.BuildingUpgradeMagicMultiplier, shared.magicPowerLevel),
        LevelEntry(data.GlobalUpgradeMagicMultiplier, shared.globalMagicPowerLevel), 1);
    // Cleared on every call, also when only the display is refreshed, so `critHit` has to be read
    // before the next calculation.
    critHit = false;
    if (isReal && engine::RandomRange(1, 101) <= line.CurrentMagicChance) {
        critHit = true;
        output = EventFormulas::Saturated(output, line.CurrentMagicPower);
    }
    return engine::RoundHalfEven(output);
}

// Records the results along with the sources. If other code overwrites the saved speed, production
// or magic values, the comparison fails and they are worked out again.
inline EventBusiness::Worked EventBusiness::WorkedNow(const Sources& sources) const {
    const auto& line = *BusinessState;
    return {
        .sources = sources,
        .highSpeedFactor = std::bit_cast<std::uint32_t>(highSpeedMutliplier),
        .speed = std::bit_cast<std::uint64_t>(line.CurrentSpeed),
        .production = std::bit_cast<std::uint64_t>(line.CurrentProduction),
        .magicChance = line.CurrentMagicChance,
        .magicPower = line.CurrentMagicPower,
    };
}

void EventBusiness::RefreshSpeedAndOutput(const BuildingSources& shared) {
    // The row asks in every frame, and what they are made from changes only with an upgrade, a
    // tier, a boost or the units, some of it unannounced: the sources are compared instead. From
    // the same sources the speed and output are the same, and a magic cycle is drawn only by the
    // line's own cycle, which sets what it draws anew.
    const Sources sources = SourcesNow(shared);
    if (worked && *worked == WorkedNow(sources)) {
        return;
    }
    // Speed goes first because the output depends on the factor it leaves behind. The record below
    // is taken last, so that it holds the new results.
    SpeedFrom(sources);
    ProductionFrom(sources, false);
    worked = WorkedNow(sources);
}

// In line with the loop over the lines that alone calls it.
inline void EventBusiness::Step(float seconds) {
    if (!Initialized) {
        return;
    }
    auto& line = *BusinessState;
    // An automated line runs by itself, any other only after a tap. The negated comparison also
    // stops a line whose units are NaN.
    if (line.IsLocked || line.IsHidden || !(line.CurrentUnits > 0) ||
        !(line.SpeedTier > 0 || productionActive)) {
        return;
    }
    line.CurrentProductionProgress += seconds;
    // The cycle ends when progress passes the speed, not when it equals it. With a speed of 2,
    // progress of 1.99 plus a step of 0.02 gives 2.01 and completes. Progress then restarts at 0,
    // so the extra 0.01 is dropped and one step completes at most one cycle.
    productionActive = line.CurrentProductionProgress <= line.CurrentSpeed;
    if (!productionActive) {
        ProductionComplete();
    }
}

// Ends a cycle with fresh values, speed before production. The floating number appears on the
// previous line's row, where the units arrive, and only for cycles of at least one second.
double EventBusiness::ProductionComplete() {
    const float speed = GetSpeed();
    const double units = GetProduction(true);
    BusinessState->CurrentProductionProgress = 0;
    firstProductionClick = true;
    rowIsStale = true;
    Deliver(units);
    if (previousBusiness && speed >= 1 && units > 0) {
        previousBusiness->row.FloatAdded(units, critHit);
    }
    return units;
}

void EventBusiness::Deliver(double units) {
    if (ThisBusiness.Id == 1) {
        Wallet().AddResource(building, units);
    } else if (previousBusiness) {
        previousBusiness->AddUnits(units);
    }
}

void EventBusiness::OnClick() {
    // A tap that comes before the line's state is bound has nothing to run.
    if (!BusinessState) {
        return;
    }
    if (!productionActive && BusinessState->CurrentUnits > 0) {
        AudioPlayer::standardClickFX();
        productionActive = true;
    }
    const float speed = GetSpeed();
    // The first tap of a cycle adds no progress; later taps push the cycle on.
    // `ProductionComplete` sets the flag again, and completion itself is left to the next `Step`.
    if (!std::exchange(firstProductionClick, false)) {
        BusinessState->CurrentProductionProgress += LineFormulas::TapProgress(speed);
    }
}

// Lists what can be spent in the same layout as `price`, so the two can be compared slot by slot.
// Without a previous line its units count as 0.
LineFormulas::Goods EventBusiness::Held() const {
    const EventInventory& wallet = Wallet();
    LineFormulas::Goods held{wallet.Workers(), {}, 0};
    for (const EventBuilding& payer : EventBuildings()) {
        held.resources[static_cast<size_t>(payer.index)] = wallet.Resource(payer);
    }
    held.previous = previousBusiness ? previousBusiness->BusinessState->CurrentUnits.Get() : 0;
    return held;
}

double EventBusiness::LimitingFactor() const {
    return LineFormulas::AffordableUnits(price, Held());
}

double EventBusiness::AmountToBuy() const {
    return ConvertPercentage(LimitingFactor(), engine::Find<BuyPercentageButton>()->buyPercentage);
}

void EventBusiness::OnBuyUnitsButton() {
    // A tap can land while the scene is still binding the lines to their saved states.
    if (!BusinessState || BusinessState->State != Unlocked) {
        return;
    }
    // Fixed once before anything is paid, since each payment lowers what the line could afford.
    // The negated test below also turns away a NaN.
    const double amount = AmountToBuy();
    if (!(amount > 0)) {
        return;
    }
    AudioPlayer::standardClickFX();
    EventInventory& wallet = Wallet();
    const double workers = EventFormulas::Saturated(amount, price.workers);
    // The same figure leaves the wallet and enters `InvestedWorkers`, which keeps the two in step.
    wallet.AddWorkers(-workers);
    Save().InvestedWorkers += workers;
    for (const EventBuilding& payer : EventBuildings()) {
        const double cost = price.resources[static_cast<size_t>(payer.index)];
        if (cost > 0) {
            wallet.AddResource(payer, -EventFormulas::Saturated(amount, cost));
        }
    }
    if (price.previous > 0 && previousBusiness && previousBusiness->BusinessState) {
        const double spent = EventFormulas::Saturated(amount, price.previous);
        // Spending these units notifies the previous line's subscribers, so its trades and this
        // line's state are checked during the purchase.
        previousBusiness->BusinessState->CurrentUnits -= spent;
        previousBusiness->row.FloatSpent(spent);
    }
    AddUnits(amount);
    if (nextBusiness) {
        // The next line depends on the units held here, so its state is read again after the
        // purchase has been added.
        nextBusiness->GetBusinessState();
    }
}

void EventBusiness::AddUnits(double units) {
    BusinessState->CurrentUnits += units;
}

// `CashTrades` only rises: units spent later do not take back a trade already reached, and buying
// them again does not earn it twice. The second branch restores the amount when trades are still
// uncollected but `toCollect` is 0.
void EventBusiness::CountTrades() {
    auto& line = *BusinessState;
    const int trades = LineFormulas::PowersOfTen(line.CurrentUnits);
    if (trades > line.CashTrades) {
        line.CashTrades = trades;
        SetCashToCollect();
    } else if (line.CashTrades - line.CashCollected > 0 && toCollect == 0) {
        SetCashToCollect();
    }
}

void EventBusiness::SetCashToCollect() {
    const auto& data = Data();
    const EventPlayerSave& save = Save();
    const auto& line = *BusinessState;
    const int buildingLevel = save.*building.cashLevel;
    toCollect = EventFormulas::CashOf({
        .cashPerTrade = data.GlobalVariables.*building.cashPerTrade,
        .pendingTrades = std::max(0, line.CashTrades - line.CashCollected),
        .lineId = ThisBusiness.Id,
        .buildingBonus = buildingLevel > 0 ? EventDataHandler::LevelEntry(
                                                 data.BuildingUpgradeCashEffect, buildingLevel)
                                           : 0,
        .globalBonus = save.GCashLevel > 0 ? EventDataHandler::LevelEntry(
                                                 data.GlobalUpgradeCashEffect, save.GCashLevel)
                                           : 0,
    });
    // The saved amount is capped at 2e9 to fit an int, while `toCollect` keeps the full value for
    // the payout. For 3e9, the save shows 2000000000 and the wallet is given 3e9.
    BusinessState->CashToCollect = engine::ToInt(std::min(toCollect, 2e9));
}

void EventBusiness::OnCashCollect() {
    auto& line = *BusinessState;
    row.Made().cashEmitter.LaunchCash();
    // Paid before it is cleared. Setting `CashCollected` to `CashTrades` settles all pending
    // trades together, so another tap adds 0 until a new trade is reached.
    Wallet().AddCash(toCollect);
    toCollect = 0;
    line.CashToCollect = 0;
    line.CashCollected = line.CashTrades;
}

void EventBusiness::UpdateProductionLine() {
    GetSpeed();
    GetProduction(false);
    rowIsStale = true;
}

void EventBusiness::LateStep(const BuildingSources& shared) {
    const auto& line = *BusinessState;
    const bool stale = std::exchange(rowIsStale, false);
    // The exchange has to stand on the left: after a true `stale` the `||` would skip it and leave
    // `offerIsStale` set for another frame.
    const bool offerStale = std::exchange(offerIsStale, false) || stale;
    // A line that is not open shows only its progress towards the unlock cost, and needs no speed
    // or output.
    if (line.State != Unlocked) {
        if (offerStale) {
            row.ShowLockedProgress(Held().previous, unlockCost);
        }
        return;
    }
    const bool automated = line.SpeedTier > 0;
    const bool fast = automated && line.CurrentSpeed <= LineFormulas::fastCycle;
    // The row is drawn again only when the speed and output or what it shows changed.
    RefreshSpeedAndOutput(shared);
    const RowOutput output{fast, automated, line.CurrentProduction, line.CurrentSpeed};
    const bool outputChanged = std::exchange(shownOutput, output) != output;
    if (outputChanged || stale) {
        const double perCycle = line.CurrentProduction;
        // The goal is the next power of ten: with 3 trades counted, it is 10 to the 4th, or 10000
        // units.
        row.ShowUnits(line.CurrentUnits, std::pow(10.0, line.CashTrades + 1));
        // A fast line shows its rate per second: 50 units in a cycle of 0.1 seconds appear as 500.
        // Other lines show the output of one cycle.
        row.ShowOutput(fast ? perCycle / line.CurrentSpeed : perCycle, fast);
        row.Made().tapButton.SetTrait("automated", engine::Trait(automated));
    }
    if (outputChanged || offerStale) {
        // What the wallet holds and what it affords are worked out once for the offer and the
        // button.
        const LineFormulas::Goods held = Held();
        const double affordable = LineFormulas::AffordableUnits(price, held);
        row.ShowOffer(
            ConvertPercentage(affordable, engine::Find<BuyPercentageButton>()->buyPercentage),
            price, held);
        row.Made().buyButton.SetInteractable(affordable > 0);
    }
    // Progress moves from frame to frame without setting a stale flag, so the cycle is drawn each
    // time.
    row.ShowCycle(line.CurrentProductionProgress, line.CurrentSpeed,
                  line.CurrentUnits > 0 && (automated || productionActive));
    row.ShowCash(line.CashToCollect);
}

void EventBusiness::StepAll(const std::vector<EventBusiness*>& lines) {
    // The frame's time is the same for all its steps.
    const float seconds = engine::DeltaTime();
    for (EventBusiness* line : lines) {
        // Whether the line is on screen is not asked here, so lines of other buildings go on
        // producing while `LateStepAll` passes them by.
        if (line->started && line->IsActive()) {
            engine::Guard([line, seconds] { line->Step(seconds); });
        }
    }
}

void EventBusiness::LateStepAll(const std::vector<EventBusiness*>& lines) {
    // The lines of the buildings not on screen write nothing. A row's refresh changes nothing
    // that the lines are made from, so what their building's are is read once a frame.
    const EventBuilding* building = nullptr;
    BuildingSources shared;
    for (EventBusiness* line : lines) {
        // A skipped line keeps its stale flags, so it catches up on its redrawing once it is
        // shown.
        if (line->started && line->IsActive() && line->Initialized && line->IsShown()) {
            // The null start makes the first line read the sources. Lines of one building should
            // stand together in the list, as each switch of building reads them again.
            if (&line->building != building) {
                building = &line->building;
                shared = BuildingSourcesNow(*building);
            }
            engine::Guard([line, &shared] { line->LateStep(shared); });
        }
    }
}

} // namespace game
