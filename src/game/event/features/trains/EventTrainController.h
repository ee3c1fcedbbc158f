#pragma once

#include "engine/ui/Window.h"
#include "game/event/core/EventDefinition.h"
#include "game/event/features/trains/EventTrainRecords.h"
#include "game/factory/trains/TrainReports.h"

namespace platform {
struct BackendError;
}

namespace game {
class TrainAbandonPopup;
}

namespace game::MGNEvent {

class TrainLane;

using EventDataHandler::EventPointsData;

/// The event's train depot: its three lanes on the depot tab, their settings and saved states,
/// the tab's counters, and the shipment reports that count into the event's standings.
class TrainController : public engine::Component {
public:
    static inline engine::Instance<TrainController> Controller;

    /// The lanes go onto the depot's page; the badge onto its tab.
    TrainController(ui::Window& page, ui::Button& tab);

    std::vector<TrainLane*> Trains;

    // --- Lookups of the lanes ---
    const EventTrainRewardInfo* GetTrainRewardInfo(int trainId) const;
    /// For the player's event level; none when no band holds it.
    const EventTrainRewardTable* GetTrainRewardTable(int trainId) const;
    const EventTrainLaneSaveData* GetSaveData(int trainId) const;
    int BasePoints(int trainId) const;
    int PointsPerLevel() const { return points.PointsPerLevel; }
    /// 1, or 1 + the percent of the depot's speed card at its level: the lanes divide their trip
    /// and return times by it.
    static float RefreshChainSpeedBonus();
    TrainAbandonPopup& AbandonPopup() const { return *abandonPopup; }

    // --- Shipments ---
    int TotalShipmentsCollected = 0;
    /// Recounts them, and has the server count them shortly after.
    void CheckTotalShipment();
    void QueueToSendTrainEventProgress(const TrainEventProgress& progress) {
        reports.Queue(progress);
    }
    /// A collection's report of that train is still to be answered.
    bool IsReporting(int trainId) const {
        return reports.Holds(trainId, TrainEventProgress::Collected);
    }
    TrainReports reports;

    void OnTimeTravel(double seconds);
    static void Report(const platform::BackendError& error);

protected:
    void OnCreate() override;
    void Start() override;

private:
    void ParseSettings();
    void ParseSaveData();
    engine::Routine InitRoutine();
    void onTrainTabOpen();
    void OnTrainTabClose();
    void CheckCTANumber();
    void SendProgress(const TrainEventProgress& progress, std::function<void(bool)> answered);

    ui::Window& page;
    ui::ScrollView& lanes = page.Add<ui::ScrollView>("trains");
    engine::Node& ShipmentIconGroup = page.Add("ShipmentIconGroup");
    ui::Text& ShipmentTxt = ShipmentIconGroup.Add<ui::Text>("ShipmentTxt");
    ui::Text& trainWorkersPerSecondInline = ShipmentIconGroup.Add<ui::Text>("workersPerSecond");
    ui::Text& CTANumberTxt;
    TrainAbandonPopup* abandonPopup = nullptr;

    std::vector<EventTrainRewardInfo> TrainSettings;
    std::vector<EventTrainLaneSaveData> TrainSaveData;
    EventPointsData points;
    bool isStarted = false;
};

} // namespace game::MGNEvent
