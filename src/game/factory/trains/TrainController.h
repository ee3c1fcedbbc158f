#pragma once

#include "engine/ui/Window.h"
#include "game/factory/trains/DepotPageParts.h"
#include "game/factory/trains/TrainLaneHost.h"
#include "game/factory/trains/TrainReports.h"

namespace platform {
struct BackendError;
}

namespace game {

enum class LogPriority;
class TrainLane;

/// The train depot: its page, its five lanes, and what it reports of their shipments. Its lanes
/// load the factory's goods and pay from the main wallet.
class TrainController : public engine::Component, public TrainLaneHost, private DepotPageParts {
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

    // --- What the lanes take from the depot ---
    const TrainRewardInfo& RewardsOf(int tableId) const override;
    const TrainRewardTable* RewardBand(int tableId) const override;
    std::vector<TrainRequiredGoods> PickLoad(int tableId, engine::Random& random) const override;
    int LoadPoints(int tableId, const std::vector<TrainRequiredGoods>& load) const override;
    float SpeedBonus() const override { return RefreshChainSpeedBonus(); }
    int PlayerLevel() const override;
    engine::DateTime LastKnownTime(const ServerClock& clock) const override;
    std::optional<TrainUnlockCost> UnlockPrice(int laneId) const override;
    bool CanPay(const TrainUnlockCost& price) const override;
    bool Pay(const TrainUnlockCost& price) override;
    void NoteUnlocked(int laneId, bool unlocked) override;
    bool KnowsGoods(int goodsId) const override;
    double GoodsHeld(int goodsId) const override;
    void TakeGoods(int goodsId, int quantity) override;
    std::string GoodsIcon(int goodsId) const override;
    std::string GoodsName(int goodsId) const override;
    void FollowGoods(engine::Owner owner, int goodsId, std::function<void()> changed) override;
    void StopFollowingGoods(engine::Owner owner, int goodsId) override;
    std::optional<int> GoodsUnitPrice(int goodsId) const override;
    void OfferGoods(TrainDoor& door, int goodsId, int quantity, int unitPrice) override;
    int Diamonds() const override;
    engine::Event& DiamondsChanged() override;
    void RefreshWallet() override;
    void SpendDiamonds(int amount) override;
    void Credit(int rewardId, int quantity) override;
    bool OpenChest(const std::string& item) override;
    std::string ReceiptPrefix() const override { return "train"; }
    void CountShipment() override;
    const TrainLaneSaveData* LoadedSave(int laneId) const override;
    void WriteSave(const TrainLaneSaveData& data, std::function<void()> failed) override;
    void QueueReport(const TrainEventProgress& progress) override {
        QueueToSendTrainEventProgress(progress);
    }
    void Report(const platform::BackendError& error) override;
    TrainAbandonPopup& AbandonPopup() override;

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

    ui::Text& TrainErrorCanvas = page.Add<ui::Text>("TrainErrorCanvas");
    ui::Text* CTANumberTxt = nullptr;

    bool isOpen = false;
    bool ErrorAtInit = false;
};

} // namespace game
