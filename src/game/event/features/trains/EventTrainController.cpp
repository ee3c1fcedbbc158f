/*
 * Owns the event's train lanes and links them to the backend, the event save and the upgrade
 * cards. Start reads the train settings at once, but InitRoutine waits until the businesses are
 * loaded before it reads the saved lanes, initialises them and subscribes to time travel, the
 * train tab and upgrades. From then on the lanes' counts are gathered here for the tab and the
 * shipment icon, and their progress goes to the server through reports, whose answer comes back to
 * the lane concerned. Settings and saves are found by train id, so a document that was left out
 * does not shift the others.
 */
#include "game/event/features/trains/EventTrainController.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventDataHolder.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventTables.h"
#include "game/event/core/EventTimeTravel.h"
#include "game/event/features/trains/EventTrainLane.h"
#include "game/event/upgrades/EventCardBook.h"
#include "game/event/upgrades/globals/EventGlobalUpgrades.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainAbandonPopup.h"

#include <cmath>

namespace game::MGNEvent {
namespace {

constexpr double DelayToRefreshLeaderboard = 2;

// Needs a live handler with its save, as neither is tested here. RefreshChainSpeedBonus, which can
// run without them, makes its own test instead.
EventPlayerSave& Save() {
    return *EventGameHandler::eGameHandler->eventPlayerSave;
}

} // namespace

// The first band that holds the level wins, and null means that none does. The pointer leads into
// `info`, so it is good only as long as that record's tables stay unchanged.
const EventTrainRewardTable* FindEventBand(const EventTrainRewardInfo& info, int level) {
    const auto found =
        std::ranges::find_if(info.TrainRewardTables, [level](const EventTrainRewardTable& band) {
            return band.Holds(level);
        });
    return found == info.TrainRewardTables.end() ? nullptr : &*found;
}

TrainRewardInfo MainRecordOf(const EventTrainRewardInfo& info) {
    TrainRewardInfo main;
    main.TrainID = info.TrainID;
    main.InstantReturnMinRatio = info.InstantReturnMinRatio;
    main.InstantReturnMaxRatio = info.InstantReturnMaxRatio;
    main.InstantReturnMinValue = info.InstantReturnMinValue;
    main.OneDiamondInstantReturnSec = info.OneDiamondInstantReturnSec;
    for (const EventTrainRewardTable& band : info.TrainRewardTables) {
        // The band is filled by position, so the values must keep the order of the main record's
        // fields.
        main.TrainRewardTables.push_back(
            {band.ID, band.Name, band.MinLv, band.MaxLv, band.Destinations, band.RewardTable});
    }
    return main;
}

TrainController::TrainController(ui::Window& page, ui::Button& tab)
    : reports([this](const TrainEventProgress& progress, std::function<void(bool)> answered) {
          SendProgress(progress, std::move(answered));
      }),
      page(page), CTANumberTxt(tab.Add<ui::Text>("CTANumberTxt")) {
    // Lanes are added in id order starting at 1, so lane `id` sits at index id - 1. The
    // subscription to reports.OnAnswered relies on this.
    for (int id = 1; id <= eventTrainLanes; ++id) {
        Trains.push_back(&lanes.Add<TrainLane>(fmt::format("train{}", id), id));
    }
    abandonPopup = &Add<TrainAbandonPopup>("EventTrainAbandon");
    CTANumberTxt.SetActive(false);
    ShipmentIconGroup.SetActive(false);
}

void TrainController::OnCreate() {
    // The first controller stays in place; a later one destroys itself and leaves Controller
    // untouched.
    if (Controller) {
        Destroy();
        return;
    }
    Controller = this;
}

void TrainController::Start() {
    ParseSettings();
    StartRoutine(InitRoutine());
}

/// A key that cannot be read is left out, as a missing one is: that train then stays locked.
void TrainController::ParseSettings() {
    const platform::SharedDocuments& texts = PlayFabController::PFC->TitleDataResult;
    // Each train has its own try block, so one unreadable document does not cost the others their
    // settings.
    for (int train = 1; train <= eventTrainLanes; ++train) {
        EventTrainRewardInfo info;
        try {
            if (ReadKey(texts, fmt::format("Event1Train{}Settings", train), info)) {
                TrainSettings.push_back(std::move(info));
            }
        } catch (const engine::JsonError& error) {
            engine::LogError(error.what());
        }
    }
    // Without this document the points keep their defaults.
    if (eventOneData.IsPresent()) {
        points = eventOneData->EventPoints;
    }
}

/// A fresh event save starts its trains afresh too, whatever an older run left.
void TrainController::ParseSaveData() {
    if (EventGameHandler::eGameHandler->isInitialLoad) {
        return;
    }
    const platform::Documents& texts = PlayFabController::PFC->playerSaveData;
    for (int train = 1; train <= eventTrainLanes; ++train) {
        EventTrainLaneSaveData saved;
        try {
            const auto text = texts.find(fmt::format("EventTrain{}SaveData", train));
            // A missing key, an empty text and the text "null" all mean that there is no saved
            // lane, and none of them is logged as an error.
            if (text != texts.end() && !text->second.empty() && text->second != "null" &&
                ReadKey(texts, text->first, saved)) {
                TrainSaveData.push_back(std::move(saved));
            }
        } catch (const engine::JsonError& error) {
            engine::LogError(error.what());
        }
    }
}

engine::Routine TrainController::InitRoutine() {
    while (!EventGameHandler::eGameHandler->businessesLoaded) {
        co_await engine::NextFrame{};
    }
    // Must come before the lanes are initialised, since GetSaveData finds nothing until the saved
    // lanes have been read.
    ParseSaveData();
    std::ranges::for_each(Trains, &TrainLane::InitFromPlayfabData);
    EventGameHandler& handler = *EventGameHandler::eGameHandler;
    handler.eTimeTravel->OnTimeTravelled.Subscribe(this, &TrainController::OnTimeTravel);
    handler.eBusinessHandler->OnTrainTabOpen.Subscribe(this, &TrainController::onTrainTabOpen);
    handler.eBusinessHandler->OnTrainTabClose.Subscribe(this, &TrainController::OnTrainTabClose);
    for (TrainLane* lane : Trains) {
        lane->OnCTANumberChanged.Subscribe(this, &TrainController::CheckCTANumber);
    }
    if (EventCardBook* book = engine::Find<EventCardBook>().Get()) {
        book->BuildingUpgradeComplete.Subscribe(
            this, [this] { std::ranges::for_each(Trains, &TrainLane::OnBuildingUpgradeComplete); });
    }
    // The global depot speed shortens the trips as the depot's own card does.
    if (EventGlobalUpgrades* globals = engine::Find<EventGlobalUpgrades>().Get()) {
        globals->Purchased.Subscribe(
            this, [this] { std::ranges::for_each(Trains, &TrainLane::OnBuildingUpgradeComplete); });
    }
    // An answer carries the train's id, so train 1 is at index 0. An id outside the lanes makes
    // at() throw.
    reports.OnAnswered.Subscribe(
        this, [this](int trainId) { Trains.at(static_cast<size_t>(trainId - 1))->WriteIfDue(); });
    // Set before the counts are taken, because CheckCTANumber shows 0 until then.
    isStarted = true;
    CheckTotalShipment();
    CheckCTANumber();
}

const EventTrainRewardInfo* TrainController::GetTrainRewardInfo(int trainId) const {
    return FindRow(TrainSettings, &EventTrainRewardInfo::TrainID, trainId);
}

const EventTrainRewardTable* TrainController::GetTrainRewardTable(int trainId) const {
    const EventTrainRewardInfo* info = GetTrainRewardInfo(trainId);
    // Looked up anew at every call, so a player who levels up moves to the next band. Null means
    // that the train has no settings or that no band covers the level.
    return info ? FindEventBand(*info, Save().PlayerLevel) : nullptr;
}

const EventTrainLaneSaveData* TrainController::GetSaveData(int trainId) const {
    return FindRow(TrainSaveData, &EventTrainLaneSaveData::ID, trainId);
}

// An id other than 1 to 3 earns no points.
int TrainController::BasePoints(int trainId) const {
    switch (trainId) {
    case 1:
        return points.TrainOne;
    case 2:
        return points.TrainTwo;
    default:
        return trainId == 3 ? points.TrainThree : 0;
    }
}

void TrainController::onTrainTabOpen() {
    EventGameHandler::eGameHandler->eInventory->RefreshInventory();
    ShipmentIconGroup.SetActive(TotalShipmentsCollected > 0);
}

void TrainController::OnTrainTabClose() {
    ShipmentIconGroup.SetActive(false);
}

void TrainController::CheckTotalShipment() {
    // Summed afresh from all lanes, so repeated calls cannot count a shipment twice.
    TotalShipmentsCollected = 0;
    for (const TrainLane* lane : Trains) {
        TotalShipmentsCollected += lane->ShipmentsCollected;
    }
    ShipmentTxt.SetText(std::to_string(TotalShipmentsCollected));
    trainWorkersPerSecondInline.SetText(fmt::format("<sprite=2> +{}/s", Save().ShipmentsWPS));
    // The icon needs both an open page and at least one shipment. The tab's own handlers cover
    // opening and closing, this line a change of the count in between.
    ShipmentIconGroup.SetActive(page.IsShown() && TotalShipmentsCollected > 0);
    // Only a recount on the server, so it is sent at every start too.
    After(DelayToRefreshLeaderboard, [this] {
        PlayFabController::PFC->CallFunction(
            this, "ShipmentComplete", nullptr, {},
            [](const platform::BackendError& error) { Report(error); });
    });
}

void TrainController::CheckCTANumber() {
    int count = 0;
    for (const TrainLane* lane : Trains) {
        count += lane->CTANumber();
    }
    FactoryCommon::ShowCount(CTANumberTxt, isStarted ? count : 0);
}

void TrainController::OnTimeTravel(double seconds) {
    // Part of a second counts as a whole one for the lanes: 59.2 becomes 60.
    const int whole = engine::ToInt(std::ceil(static_cast<float>(seconds)));
    for (TrainLane* lane : Trains) {
        lane->OnTimeTravel(whole);
    }
}

/// The points are the server's to count, from the lane's stored document.
void TrainController::SendProgress(const TrainEventProgress& next,
                                   std::function<void(bool)> answered) {
    // Both callbacks keep their own copy of `answered`, as the reply can come after this method
    // has returned. Either path reports an outcome, and a backend error counts as false.
    PlayFabController::PFC->CallFunction(
        this, "LiveEventShipment",
        {{"TrainNumber", next.ID}, {"EventType", static_cast<int>(next.EventType)}},
        [answered](const platform::FunctionResult& answer) { answered(answer.Succeeded()); },
        [answered](const platform::BackendError& error) {
            Report(error);
            answered(false);
        });
}

void TrainController::Report(const platform::BackendError& error) {
    PlayFabController::PFC->SendErrorToDiscord(FormatApiError(error), "Trains");
    engine::LogError(error.Report());
}

/// The depot chain's speed card raises the speed; the global depot upgrade cuts every trip by its
/// percentage on top, so that both cards a player buys reach the trains.
float TrainController::RefreshChainSpeedBonus() {
    const auto& root = EventGameHandler::eGameHandler;
    if (!root || !root->eventPlayerSave) {
        // A factor of 1 leaves the speed unchanged while there is no save to read.
        return 1;
    }
    const EventPlayerSave& save = *root->eventPlayerSave;
    float bonus = 1;
    const int level = save.B5SpeedLevel;
    if (level > 0 && EventDataHolder::EDH) {
        const auto& speeds = EventDataHolder::EDH->ThisEventData().BuildingUpgradeTrainSpeed;
        if (!speeds.empty()) {
            // The level is the index, held to the last entry: with four entries, level 7 reads
            // index 3. An entry of 25 gives a factor of 1.25.
            const int percent =
                speeds[std::min(static_cast<std::size_t>(level), speeds.size() - 1)];
            bonus = 1 + static_cast<float>(percent) / 100.f;
        }
    }
    // A cut of 90 % or more, or one that is no number, would make trips vanish.
    const float cut = save.DepotSpeedModifier;
    if (std::isfinite(cut) && cut > 0) {
        // Shortening a trip by a share means dividing the speed by what remains. A factor of 1.25
        // with a cut of 50 becomes 1.25 / 0.5 = 2.5, and the cap of 90 limits this step to ten
        // times.
        bonus /= 1 - std::min(cut, 90.f) / 100.f;
    }
    return bonus;
}

} // namespace game::MGNEvent
