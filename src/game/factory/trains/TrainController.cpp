/*
 * Builds the depot's page and lanes, restores the lanes once the factory is ready, and then keeps
 * the depot's totals in step with them. `InitRoutine` sets the order: wait, restore, listen, and
 * then see whether the player's level opens the depot. `isOpen` and `ErrorAtInit` decide what the
 * page shows. Totals are summed afresh from the lanes each time, so a missed or repeated event
 * cannot make them drift.
 */
#include "game/factory/trains/TrainController.h"

#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/factory/Factory.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainLane.h"
#include "game/factory/trains/TrainTables.h"
#include "game/production/BusinessCanvasController.h"
#include "game/production/TimeTravel.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/shell/ScriptLocalization.h"

namespace game {
namespace {

using FactoryCommon::Save;

constexpr double DelayToRefreshLeaderboard = 2;

} // namespace

TrainController::TrainController(engine::Node& tabCanvas)
    : DepotPageParts(
          tabCanvas.Add<ui::Window>("DepotPage", "factory/trains/DepotPage", ui::Layer::Page)),
      reports([this](const TrainEventProgress& progress, std::function<void(bool)> answered) {
          SendProgress(progress, std::move(answered));
      }) {
    // Lane numbers start at 1. The lanes past the ordinary ones also get a number counted from 1
    // among themselves, the others -1: with three ordinary lanes, lane 4 would get 1 and lane 5
    // would get 2.
    for (int id = 1; id <= MaxTrainLanes; ++id) {
        const int mimicId = id > ordinaryTrainLanes ? id - ordinaryTrainLanes : -1;
        Trains.push_back(&lanes.Add<TrainLane>(fmt::format("train{}", id), *this, id, mimicId));
    }
}

void TrainController::OnCreate() {
    Controller = this;
    auto& tabs = *engine::Find<BusinessCanvasController>();
    tabs.OnTrainTabOpen.Subscribe(this, &TrainController::onTrainTabOpen);
    // Made here because `CheckCTANumber` dereferences it, and that first runs from `InitRoutine`.
    CTANumberTxt = &tabs.TrainButton().Add<ui::Text>("CTANumberTxt");
    CTANumberTxt->SetActive(false);
}

void TrainController::Start() {
    StartRoutine(InitRoutine());
}

engine::Routine TrainController::InitRoutine() {
    // The doors follow the factory's storage.
    while (!Factory::FactoryPage->IsInitialized) {
        co_await engine::NextFrame{};
    }
    // A lane that throws ends the loop, so the lanes after it stay unrestored too. `ErrorAtInit`
    // is not cleared again, which keeps the depot closed for as long as this controller lives.
    try {
        std::ranges::for_each(Trains, &TrainLane::InitFromPlayfabData);
    } catch (const std::exception& error) {
        ErrorAtInit = true;
        PlayFabController::PFC->SendErrorToDiscord(error.what(), "Trains");
    }
    // Comes after the restoring, so what the lanes raise meanwhile goes unheard here;
    // `TrainDepotUnlockCheck` makes up for it by counting everything when the depot opens.
    Listen();
    TrainDepotUnlockCheck();
}

void TrainController::Listen() {
    Inventory& wallet = *engine::Find<Inventory>();
    wallet.TrainLaneBought.Subscribe(this, &TrainController::OnChainUnlockLane);
    wallet.TrainWorkersBought.Subscribe(this, &TrainController::UpdateWPS);
    LevelComplete::OnLevelUp.Subscribe(this, &TrainController::TrainDepotUnlockCheck);
    for (TrainLane* lane : Trains) {
        lane->OnCTANumberChanged.Subscribe(this, &TrainController::CheckCTANumber);
        wallet.BuildingUpgradeComplete.Subscribe(lane, &TrainLane::OnBuildingUpgradeComplete);
        GameHandler::GH->PlayerLeaving.Subscribe(lane, &TrainLane::WriteIfDue);
        // Part of a second counts as a whole one: 59.2 seconds reach the lane as 60.
        engine::Find<TimeTravel>()->OnTimeTravel.Subscribe(lane, [lane](double seconds) {
            lane->OnTimeTravel(engine::ToInt(std::ceil(seconds)));
        });
    }
    // The workers' rate follows a shipment only with their next count.
    Every(1, [this] {
        if (page.IsShown()) {
            UpdateWPS();
        }
    });
}

void TrainController::TrainDepotUnlockCheck() {
    // Lanes that were not restored would count as having shipped nothing.
    if (!isOpen && !ErrorAtInit && Save().PlayerLevel >= trainSettings->TrainDepotUnlockLV) {
        // Set before the two calls, since `UpdateWPS` and `CheckCTANumber` show nothing while the
        // depot is closed. It also makes later level-ups pass without effect.
        isOpen = true;
        CheckTotalShipment();
        CheckCTANumber();
    }
}

void TrainController::onTrainTabOpen() {
    engine::Find<Inventory>()->RefreshInventory(true);
    TrainErrorCanvas.SetActive(ErrorAtInit);
    // The lanes are made transparent after a failed start, and the error text stands in for them.
    // The lock text is held back then, so the two messages never show together.
    lanes.SetAlpha(ErrorAtInit ? 0 : 1);
    TrainLockCanvas.SetActive(!ErrorAtInit && !isOpen);
    TrainLockCanvas.SetText(fmt::format("{} {}", ScriptLocalization::Available_on_level(),
                                        trainSettings->TrainDepotUnlockLV));
    UpdateWPS();
}

// Lanes with 3, 0 and 2 shipments give a total of 5. The workers' rate is not worked out here but
// read from the save.
void TrainController::UpdateWPS() {
    TotalShipmentsCollected = 0;
    for (const TrainLane* lane : Trains) {
        TotalShipmentsCollected += lane->ShipmentsCollected;
    }
    ShipmentIconGroup.SetActive(isOpen && TotalShipmentsCollected > 0);
    ShipmentTxt.SetText(std::to_string(TotalShipmentsCollected));
    trainWorkersPerSecondInline.SetText("<sprite=2> +" +
                                        MoneyFormat::FormatNumber(Save().ShipmentsWPS) + "/s");
}

void TrainController::CheckTotalShipment() {
    UpdateWPS();
    // The save gets the whole sum and not an increment, so calling this twice for one shipment
    // does no harm.
    Save().Shipments = TotalShipmentsCollected;
    After(DelayToRefreshLeaderboard, [this] {
        // No count is sent along. The answer is merely logged, and a failure changes nothing in
        // the save or on the page.
        PlayFabController::PFC->CallFunction(
            this, "ShipmentComplete", nullptr,
            [](const platform::FunctionResult&) {
                PlayFabController::PFC->Log(LogPriority::Low, "Successfully collected reward.");
            },
            [](const platform::BackendError& error) { Report(error, LogPriority::Critial); });
    });
}

void TrainController::CheckCTANumber() {
    int count = 0;
    for (const TrainLane* lane : Trains) {
        count += lane->CTANumber();
    }
    // Before the depot opens the count is passed as 0, whatever the lanes report.
    FactoryCommon::ShowCount(*CTANumberTxt, isOpen ? count : 0);
}

float TrainController::RefreshChainSpeedBonus() {
    return FactoryCommon::CardSpeedBonus(PlayFabController::PFC->Globals->BuildingUpgradeTrainSpeed,
                                         Save().B5SpeedLevel);
}

void TrainController::OnChainUnlockLane() {
    for (TrainLane* lane : Trains) {
        // One purchase opens one lane: the first locked chain lane in order of number. If none is
        // locked, nothing happens.
        if (lane->IsChainUpgradeLane() && lane->Status() == TrainStatus::Locked) {
            lane->OnChainLaneUnlock();
            return;
        }
    }
}

void TrainController::SendProgress(const TrainEventProgress& progress,
                                   std::function<void(bool)> answered) {
    const auto& [lane, eventType, value] = progress;
    PlayFabController::PFC->CallFunction(
        this, "ShipmentEvent",
        {{"TrainNumber", lane}, {"EventType", static_cast<int>(eventType)}, {"Value", value}},
        [answered](const platform::FunctionResult& answer) { answered(answer.Succeeded()); },
        [answered](const platform::BackendError& error) {
            Report(error, LogPriority::Low);
            answered(false);
        });
}

void TrainController::Report(const platform::BackendError& error, LogPriority priority) {
    PlayFabController::PFC->SendErrorToDiscord(FormatApiError(error), "Trains");
    PlayFabController::PFC->Log(priority, error.Report());
}

} // namespace game
