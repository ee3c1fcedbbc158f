#include "game/production/Business.h"

#include "engine/Guard.h"
#include "engine/World.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/production/Building.h"
#include "game/production/BuildingPage.h"
#include "game/production/BusinessCanvasController.h"
#include "game/production/BusinessHandler.h"
#include "game/production/BuyPercentageButton.h"
#include "game/production/InfoProduction.h"
#include "game/production/LineRow.h"
#include "game/production/LineStates.h"
#include "game/production/PressDetector.h"
#include "game/production/ProductionBoost.h"
#include "game/production/Surroundings.h"
#include "game/progression/quests/LevelComplete.h"

namespace game {
namespace {

using MoneyFormat::ParseNumber;

constexpr int linesForSale = 3;
constexpr float checkInterval = 0.1f;

LineFormulas::Goods PriceOf(const MagnorClasses::BusinessData& line) {
    return {static_cast<double>(line.BaseCostWorkers),
            {ParseNumber(line.BaseCostResourceA), ParseNumber(line.BaseCostResourceB),
             ParseNumber(line.BaseCostResourceC)},
            line.Id > 1 ? ParseNumber(line.BaseCostPrevious) : 0};
}

} // namespace

Business::Business(MagnorClasses::BusinessData definition, const Building& building)
    : row(Add<LineRow>("row", definition)), tapTutorialArrow(row.TapArrow()),
      buyTutorialArrow(row.BuyArrow()), tappingHint(row.TappingHand()),
      ThisBusiness(std::move(definition)), building(building),
      upgradeTutorialArrow(row.UpgradeArrow()), price(PriceOf(ThisBusiness)),
      unlockCost(ParseNumber(ThisBusiness.UnlockCost)) {
    // The line's page makes the row as it is first shown, and so does anything that needs its
    // nodes before that.
    row.WhenMade([this](LineRow::Widgets& made) {
        made.tapButton.Clicked.Subscribe(this, &Business::OnClick);
        made.buyButton.Clicked.Subscribe(this, &Business::OnBuyUnitsButton);
        made.collectButton.Clicked.Subscribe(this, [this] { OnCashCollect(true, false); });
        made.infoButton.Clicked.Subscribe(this, &Business::OpenInfoPanel);
        made.managerButton.Clicked.Subscribe(this, &Business::newSetInfoPanel);
        Add<PressDetector>("pressDetector", made.buyButton, [this] { OnBuyUnitsButton(); });
    });
}

void Business::BusinessInit() {
    if (!BusinessState->IsLocked && BusinessState->CurrentUnits == 0) {
        BusinessState->CurrentUnits = 1;
    }
    SetSubscriptions();
    GetBusinessState();
    CheckUpgradeAvailable();
    SetCashToCollect();
    UpdateUnitDisplay();
    SetBonuses();
    SetCosts();
    EnableInfowindowButton();
    Initialized = true;
}

void Business::HearTogether(BusinessHandler& handler) {
    // Each listener walks its lines as their own listeners would have been heard, one after the
    // other. A building's resource changes with nearly every cycle of its first line, so its
    // listener holds that building's lines alone.
    const auto toEach = [](std::vector<Business*> lines, void (Business::*step)()) {
        return [lines = std::move(lines), step] {
            for (Business* line : lines) {
                if (line->hearsTogether && line->IsAlive()) {
                    (line->*step)();
                }
            }
        };
    };
    const auto toEvery = [&handler, &toEach](void (Business::*step)()) {
        return toEach(handler.Businesses, step);
    };
    auto& save = Surroundings::Save();
    for (const Building& building : Buildings()) {
        std::vector<Business*> lines;
        std::ranges::copy_if(handler.Businesses, std::back_inserter(lines),
                             [&building](auto* line) {
                                 return line->building.resourceChanged == building.resourceChanged;
                             });
        (save.*building.resourceChanged)
            .Subscribe(&handler, toEach(std::move(lines), &Business::SetCosts));
    }
    save.WorkerUnitsChanged.Subscribe(&handler, toEvery(&Business::SetCosts));
    save.LifetimeQuestsChanged.Subscribe(&handler, toEvery(&Business::EnableInfowindowButton));
    engine::Find<BuyPercentageButton>()->BuyPercentageToggled.Subscribe(
        &handler, toEvery(&Business::SetCosts));

    Inventory& inventory = *engine::Find<Inventory>();
    inventory.CashBalanceChanged.Subscribe(&handler, toEvery(&Business::CheckUpgradeAvailable));
    inventory.ProductionCardsChanged.Subscribe(&handler, toEvery(&Business::CheckUpgradeAvailable));
    engine::Find<InfoProduction>()->InfoWindowClosed.Subscribe(
        &handler, toEvery(&Business::CheckUpgradeAvailable));
    for (engine::Event* event :
         {&inventory.BuildingUpgradeComplete, &inventory.ProductionUpgradeComplete,
          &LevelComplete::OnLevelUp, &GameHandler::GH->LoadingComplete,
          &engine::Find<ProductionBoost>()->ProductionBoostActivated, &handler.BusinessesCounted}) {
        event->Subscribe(&handler, toEvery(&Business::ResetProduction));
    }
}

void Business::SetSubscriptions() {
    // What every line hears, the handler hears for it (`HearTogether`); these are the line's own.
    hearsTogether = true;
    if (previousBusiness) {
        previousBusiness->BusinessState->CurrentUnitsChanged.Subscribe(this, [this] {
            CheckUnlocked();
            SetCosts();
        });
    }
    BusinessState->CurrentUnitsChanged.Subscribe(this, &Business::UpdateUnitDisplay);
}

bool Business::WaitsForLevelTwo() const {
    return Surroundings::Save().PlayerLevel == 1 && ThisBusiness.Name == "Seeds";
}

void Business::GetBusinessState() {
    SetState(LineStates::StateOf(*BusinessState, ThisBusiness.Id, Held().previous, unlockCost,
                                 WaitsForLevelTwo()));
}

void Business::SetState(int state) {
    businessExpired = businessExpired && state == Unlocked;
    row.ShowPanels(state == Locked, state == Unlocked);
    rowIsStale = true;

    engine::Node& standby = engine::Find<BusinessHandler>()->standbyPanel;
    BuildingPage& page = engine::Find<BusinessCanvasController>()->Page(building.index);
    engine::Node& panel = state == StandingBy ? standby : page.lines;
    if (Parent() != &panel) {
        SetParent(panel);
        SetSiblingIndex(ThisBusiness.Id - 1);
        if (&panel == &page.lines && page.HasShownRows()) {
            row.Made();
        }
    }
    LineStates::Apply(*BusinessState, state);
}

void Business::CheckUnlocked() {
    auto& line = *BusinessState;
    const double previous = previousBusiness->BusinessState->CurrentUnits;
    if (previous >= unlockCost && !WaitsForLevelTwo()) {
        if (line.State != Unlocked) {
            SetState(Unlocked);
        }
        if (line.CurrentUnits == 0) {
            AddUnits(1);
        }
    } else if (previous >= LineStates::unitsToReveal && line.State == StandingBy) {
        SetState(Locked);
    }
}

void Business::ResetProduction() {
    if (BusinessState->State != Unlocked) {
        return;
    }
    SetBonuses();
    const int unlocked = engine::Find<BusinessHandler>()->LoadedBusinesses(building.index);
    businessExpired = ThisBusiness.Id <= unlocked - linesForSale;
    SetCosts();
    ShowManager();
}

// In line with the frame step that alone calls it, for every line in every frame.
inline void Business::AdvanceCycle(MagnorClasses::BusinessState& line, const FrameFacts& frame) {
    const float seconds = frame.seconds;
    const bool automated = line.SpeedTier > 0;
    if (automated && !line.Automated) {
        line.Automated = true;
    }
    looptimer += seconds;
    if (!(line.CurrentUnits > 0) || !(automated || productionActive) || frame.noContent) {
        return;
    }

    line.CurrentProductionProgress += seconds;
    if (!HintsKnownHidden()) {
        Hide(tappingHint);
    }
    if (looptimer > checkInterval) {
        looptimer = 0;
        if (!line.IsLocked && !line.IsHidden) {
            productionActive = line.CurrentSpeed >= line.CurrentProductionProgress;
            if (!productionActive) {
                ProductionComplete();
            }
        }
    }
}

// In line with the loop over the lines that alone calls it.
inline void Business::Step(const FrameFacts& frame) {
    if (!Initialized) {
        return;
    }
    auto& line = *BusinessState;
    if (line.State != StandingBy) {
        AdvanceCycle(line, frame);
        // Past the hints' levels a line only keeps them hidden, and most are. A hint shown by
        // any other hand changes the node's flags, and is looked at and hidden in the next step.
        if (frame.hintLevels) {
            UpdateHints(line, frame.seconds);
        } else if (!HintsKnownHidden()) {
            if (!HintsHidden()) {
                UpdateHints(line, frame.seconds);
            }
            if (HintsHidden()) {
                hintsHiddenAt = engine::Node::FlagChanges();
            }
        }
    }
}

void Business::LateStep() {
    const auto& line = *BusinessState;
    const bool stale = std::exchange(rowIsStale, false);
    const bool offerStale = std::exchange(priceIsStale, false) || stale;
    if (line.State != Unlocked) {
        if (WaitsForLevelTwo()) {
            row.ShowWaitingForLevelTwo();
        } else if (offerStale) {
            row.ShowLockedProgress(Held().previous, unlockCost);
        }
        return;
    }

    const bool automated = line.SpeedTier > 0;
    const bool hasUnits = line.CurrentUnits > 0;
    if (stale) {
        const double output = RefreshOutput();
        row.ShowUnits(line.CurrentUnits, nextTradeAt);
        row.ShowOutput(output, IsFast() && hasUnits);
        row.Made().tapButton.SetTrait("automated", engine::Trait(automated));
    }
    if (offerStale && businessExpired) {
        row.ShowExpired();
    } else if (offerStale) {
        row.ShowOffer(AmountToBuy(), price, Held());
    }
    row.ShowCycle(line.CurrentProductionProgress, line.CurrentSpeed,
                  hasUnits && (automated || productionActive));
    row.ShowCash(line.CashToCollect);
}

void Business::StepAll(const std::vector<Business*>& lines) {
    // The frame's time is the same for all its steps. The end of the content and the player's
    // level change only in steps of the quests and the level's end, never in a line's, so they
    // are read once for all the lines; a scene without quests has no content to play.
    const auto& quests = engine::Find<QuestHandler>();
    const FrameFacts frame{.seconds = engine::DeltaTime(),
                           .noContent = !quests || quests->NoContent,
                           .hintLevels = Surroundings::Save().PlayerLevel <= lastHintLevel};
    for (Business* line : lines) {
        if (line->started && line->IsActive()) {
            engine::Guard([line, &frame] { line->Step(frame); });
        }
    }
}

void Business::LateStepAll(const std::vector<Business*>& lines) {
    // Most lines are out of sight, and their rows are not written; a shown line is active.
    for (Business* line : lines) {
        if (line->IsShown() && line->started && line->Initialized) {
            engine::Guard([line] { line->LateStep(); });
        }
    }
}

} // namespace game
