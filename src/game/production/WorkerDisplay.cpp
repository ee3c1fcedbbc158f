/*
 * Pays workers into the save once a second and turns growing resources into trades that raise the
 * rate. `Update` drives two timers: `ProduceWorkers` rebuilds the rate from the saved trades, and
 * `CheckTrades` compares those trades with what the resources have earned. New trades are either
 * booked at once or offered on a pop-up, whose button books them through `CollectExcess`; the next
 * round of production then picks them up. The info panel shows the parts that the last round left
 * in the fields.
 */
#include "game/production/WorkerDisplay.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/production/Advisor.h"
#include "game/production/LineFormulas.h"
#include "game/production/Surroundings.h"
#include "game/production/WorkerFormulas.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/Emitters.h"
#include "game/shell/FTUEReborn.h"
#include "game/shell/MainScreen.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"

#include <numeric>

namespace game {
namespace {

constexpr int workersResearch = 22;
constexpr int buildingsResearch = 25;
constexpr float tradeCheckInterval = 0.1f;
constexpr int lastReminderLevel = 4;
constexpr int fewestWorkersForReminder = 3;

} // namespace

WorkerDisplay::WorkerDisplay() {
    UIHandler::Register(panel, "Worker Info");
    panel.AddCloseButton([this] { CloseWorkerInfoPanel(); });
    storeButton.Clicked.Subscribe(this, &WorkerDisplay::OnTimeTravelButton);
    for (const Building& building : Buildings()) {
        // The handler keeps a reference to the building, so the elements of `Buildings()` must
        // live as long as the buttons.
        CollectButton(building.index).Clicked.Subscribe(this, [this, &building] {
            CollectExcess(building);
        });
    }
}

void WorkerDisplay::Start() {
    overlay.SetParent(engine::Find<MainScreen>()->mainBusinessCanvas);
    // Until the first round, whoever asks gets the rate that was saved.
    totalWPS = Surroundings::Save().WorkersPerSecond;
}

void WorkerDisplay::Update() {
    loopTimer += engine::DeltaTime();
    workersToCollectTimer += engine::DeltaTime();
    if (loopTimer >= 1) {
        // Starts again from 0, so a long frame brings one round, not several.
        loopTimer = 0;
        ProduceWorkers();
    }
    if (workersToCollectTimer >= tradeCheckInterval) {
        workersToCollectTimer = 0;
        CheckTrades();
    }
}

// Each call pays a full second's workers, whoever makes it, so an extra call is an extra second of
// income.
void WorkerDisplay::ProduceWorkers() {
    if (!Surroundings::IsLoaded() || Surroundings::HasNoContent()) {
        return;
    }
    auto& save = Surroundings::Save();
    const auto& tables = Surroundings::Tables();
    const float research = Surroundings::ResearchFactor(workersResearch);
    for (const Building& building : Buildings()) {
        buildingWPS[building.index] = WorkerFormulas::BuildingRate({
            .trades = save.*building.trades,
            .perTrade = tables.*building.tradesMultiplier,
            .building = save.*building.workersMultiplier,
            .global = save.GWorkersMultiplier,
            .buildingResearch = Surroundings::ResearchFactor(building.WorkersResearch()),
            .buildingsResearch = Surroundings::ResearchFactor(buildingsResearch),
            .workersResearch = research,
        });
    }
    const double buildings = std::reduce(buildingWPS.begin(), buildingWPS.end());
    // The depot's rate here is still that of the round before, as it is worked out anew only
    // below. With 100 from the buildings, 20 from the depot and a share of 0.1, this gives 12.
    investmentsWPS =
        engine::RoundHalfEven((buildings + shipmentsWPS) * Surroundings::InvestmentWorkersShare());

    // Cleared first, so a depot without shipments adds nothing.
    shipmentsWPS = 0;
    if (save.Shipments >= 1) {
        shipmentsWPS = WorkerFormulas::DepotRate(save.Shipments, tables.ShipmentsTradesMultiplier,
                                                 save.B5WorkersMultiplier, research);
        save.ShipmentsWPS = engine::ToInt(shipmentsWPS);
    }
    // The 1 is the worker that everybody gets: 100, 20 and 12 make 133, and with no trades at all
    // the rate is still 1.
    totalWPS = std::max(buildings + shipmentsWPS + investmentsWPS + 1, 1.0);
    save.WorkersPerSecond = totalWPS;
    save.WorkerUnits += totalWPS;
}

void WorkerDisplay::CheckTrades() {
    if (!Surroundings::IsLoaded()) {
        return;
    }
    auto& save = Surroundings::Save();
    // At level 1 trades are booked without a pop-up, and the title data can extend that to every
    // level.
    const bool automatic = Surroundings::Tables().AutoWorkers || save.PlayerLevel == 1;
    for (const Building& building : Buildings()) {
        const int earned = LineFormulas::PowersOfTen(std::abs(save.*building.resource));
        // With 6 trades earned and 4 saved, the excess is 2. When a resource shrinks the excess
        // turns negative and nothing happens, so trades once booked are kept.
        const int excess = earned - save.*building.trades;
        if (excess > 0 && automatic) {
            save.*building.trades = earned;
        } else if (excess > 0) {
            OfferTrades(building, excess);
        }
    }
}

// Runs again at every check while trades wait, so the offer follows the current excess until it is
// collected.
void WorkerDisplay::OfferTrades(const Building& building, int excess) {
    Popup& popup = popups[building.index];
    popup.Offer(excess, Surroundings::Tables().*building.tradesMultiplier);
    // Only one reminder arrow shows at a time. The pop-up's own arrow is left out, or it would
    // switch itself off at the next check.
    const bool otherArrow = std::ranges::any_of(popups, [&popup](const Popup& other) {
        return &other != &popup && other.reminderArrow.IsActiveSelf();
    });
    popup.reminderArrow.SetActive(Surroundings::Save().PlayerLevel <= lastReminderLevel &&
                                  popup.workersToCollect >= fewestWorkersForReminder &&
                                  !otherArrow && !FTUEReborn::FTUEStepIsOpen());
}

void WorkerDisplay::CollectExcess(const Building& building) {
    // Raising the saved trades by what was collected is what brings the excess down at the next
    // check.
    Surroundings::Save().*building.trades += popups[building.index].Collect();
}

void WorkerDisplay::OpenWorkerInfoPanel() {
    // The panel opens only over the main screen and not while `ftueStepActive` is set; otherwise
    // the call does nothing.
    if (!Surroundings::IsMainScreenOpen() || UIHandler::UIH->ftueStepActive) {
        return;
    }
    panel.SetEnabled(true);
    SetWorkerInfoPanel();
    AudioPlayer::VuvadFX();
    storeButton.SetActive(Surroundings::Save().PlayerLevel > 2);
    PlayFabController::PFC->WindowOpenedEvent("Worker Info");
}

// Called only on opening, so the figures stand still while the panel is up, although production
// goes on.
void WorkerDisplay::SetWorkerInfoPanel() {
    for (const Building& building : Buildings()) {
        // The one worker that everybody gets is counted with the greenhouse.
        buildingTexts[building.index]->SetText(
            WorkerRateText(buildingWPS[building.index] + (building.index == 0)));
    }
    depotWPStext.SetText(WorkerRateText(shipmentsWPS));
    investmentsWPStext.SetText(WorkerRateText(investmentsWPS));
    totalText.SetText(platform::Translate(
        "Workers Total", {{"rate", WorkerRateText(Surroundings::Save().WorkersPerSecond)}}));

    // A remark that repeats the last one is drawn once more, and the one finally shown is
    // remembered for the next opening.
    const int drawn = DrawAdvisorRemark();
    lastGuess = drawn == lastGuess ? DrawAdvisorRemark() : drawn;
    advisorText.SetText(AdvisorRemark(lastGuess));
}

void WorkerDisplay::CloseWorkerInfoPanel() {
    panel.SetEnabled(false);
    GameHandler::GH->IsScreenOccupied = false;
}

void WorkerDisplay::OnTimeTravelButton() {
    // Closing comes first, so the panel is gone and `IsScreenOccupied` is cleared before the
    // listeners open anything else.
    CloseWorkerInfoPanel();
    TimeTravelWanted.Raise();
}

} // namespace game
