#pragma once

#include "engine/ui/Window.h"
#include "game/factory/trains/TrainReports.h"

namespace platform {
struct BackendError;
}

namespace game {

enum class LogPriority;
class TrainLane;

/// The train depot: its page, its five lanes, and what it reports of their shipments.
class TrainController : public engine::Component {
public:
    static inline engine::Instance<TrainController> Controller;

    /// The page goes into the canvas of the depot's tab.
    explicit TrainController(engine::Node& tabCanvas);

    /// In order of their numbers.
    std::vector<TrainLane*> Trains;
    /// The divisor of every trip and return.
    static float RefreshChainSpeedBonus();

    // --- Shipments ---
    int TotalShipmentsCollected = 0;
    /// Recounts them for the page.
    void UpdateWPS();
    /// Recounts them for the save too, and has the server do so shortly after.
    void CheckTotalShipment();

    // --- Export points ---
    void QueueToSendTrainEventProgress(const TrainEventProgress& progress) {
        reports.Queue(progress);
    }
    TrainReports reports;

    static void Report(const platform::BackendError& error, LogPriority priority);

protected:
    void OnCreate() override;
    void Start() override;

private:
    engine::Routine InitRoutine();
    void Listen();
    void TrainDepotUnlockCheck();
    void onTrainTabOpen();
    void OnChainUnlockLane();
    void CheckCTANumber();
    void SendProgress(const TrainEventProgress& progress, std::function<void(bool)> answered);

    ui::Window& page;
    ui::ScrollView& lanes = page.Add<ui::ScrollView>("trains");
    engine::Node& ShipmentIconGroup = page.Add("ShipmentIconGroup");
    ui::Text& ShipmentTxt = ShipmentIconGroup.Add<ui::Text>("ShipmentTxt");
    ui::Text& trainWorkersPerSecondInline = ShipmentIconGroup.Add<ui::Text>("workersPerSecond");
    ui::Text& TrainLockCanvas = page.Add<ui::Text>("TrainLockCanvas");
    ui::Text& TrainErrorCanvas = page.Add<ui::Text>("TrainErrorCanvas");
    ui::Text* CTANumberTxt = nullptr;

    bool isOpen = false;
    bool ErrorAtInit = false;
};

} // namespace game
