#pragma once

#include "engine/ui/Window.h"
#include "game/event/core/EventDefinition.h"
#include "game/event/features/trains/EventTrainRecords.h"
#include "game/factory/trains/DepotPageParts.h"
#include "game/factory/trains/TrainLaneHost.h"
#include "game/factory/trains/TrainReports.h"

namespace game {

class TrainLane;

/// Unlike the three-lane depot's, the band goes by the main game's level, and a level outside
/// every band takes the first one named "default" in any case; null when there is none either.
const MGNEvent::EventTrainRewardTable*
FindSingleDepotBand(const MGNEvent::EventTrainRewardInfo& info, int level);

/// A live event's simpler depot, which an event's data may choose in place of the three-lane one:
/// one of the main game's train lanes, run on the event's first train's settings, resources,
/// wallet and save document. Its shipments report with the points to "ShipmentEvent", and the
/// server counts a collected one into the event's standings.
class MGNEventTrainController : public engine::Component,
                                public TrainLaneHost,
                                private DepotPageParts {
public:
    static inline engine::Instance<MGNEventTrainController> Controller;
    static constexpr int trainNumber = 1;

    /// The lane goes onto the depot's page; the badge onto its tab.
    MGNEventTrainController(ui::Window& page, ui::Button& tab);

    std::vector<TrainLane*> Trains;

    /// For the main game's level; none without settings or a band.
    const MGNEvent::EventTrainRewardTable* GetTrainRewardTable(int trainId = trainNumber) const;
    int TotalShipmentsCollected = 0;
    /// Recounts them into the page and the event save, and has the server count them shortly
    /// after.
    void CheckTotalShipment();
    TrainReports reports;
    void OnTimeTravel(double seconds);

    // --- What the lane takes from the depot ---
    const TrainRewardInfo& RewardsOf(int tableId) const override;
    const TrainRewardTable* RewardBand(int tableId) const override;
    std::vector<TrainRequiredGoods> PickLoad(int tableId, engine::Random& random) const override;
    int LoadPoints(int tableId, const std::vector<TrainRequiredGoods>& load) const override;
    /// The depot has no speed card of its own.
    float SpeedBonus() const override { return 1; }
    int PlayerLevel() const override;
    /// The main game's root, whose time the lane's clock also knows, is not in the event's scene.
    engine::DateTime LastKnownTime(const ServerClock& clock) const override;
    std::optional<TrainUnlockCost> UnlockPrice(int laneId) const override;
    bool CanPay(const TrainUnlockCost& price) const override;
    bool Pay(const TrainUnlockCost& price) override;
    void NoteUnlocked(int /*laneId*/, bool /*unlocked*/) override {}
    bool KnowsGoods(int goodsId) const override;
    double GoodsHeld(int goodsId) const override;
    void TakeGoods(int goodsId, int quantity) override;
    std::string GoodsIcon(int goodsId) const override;
    std::string GoodsName(int goodsId) const override;
    void FollowGoods(engine::Owner owner, int goodsId, std::function<void()> changed) override;
    void StopFollowingGoods(engine::Owner owner, int goodsId) override;
    /// The event's resources are not for sale.
    std::optional<int> GoodsUnitPrice(int /*goodsId*/) const override { return std::nullopt; }
    void OfferGoods(TrainDoor& /*door*/, int /*goodsId*/, int /*quantity*/,
                    int /*unitPrice*/) override {}
    int Diamonds() const override;
    engine::Event& DiamondsChanged() override;
    void RefreshWallet() override;
    void SpendDiamonds(int amount) override;
    void Credit(int rewardId, int quantity) override;
    /// Through the event's chest service.
    bool OpenChest(const std::string& item) override;
    std::string ReceiptPrefix() const override;
    void CountShipment() override;
    const TrainLaneSaveData* LoadedSave(int laneId) const override;
    void WriteSave(const TrainLaneSaveData& data, std::function<void()> failed) override;
    /// The server counts a collection from the stored document, so that waits for its report.
    bool MayWrite(int laneId) const override;
    void QueueReport(const TrainEventProgress& progress) override { reports.Queue(progress); }
    void Report(const platform::BackendError& error) override;
    TrainAbandonPopup& AbandonPopup() override { return *abandonPopup; }

protected:
    void OnCreate() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    void ParseSettings();
    void ParseSaveData();
    engine::Routine InitRoutine();
    void onTrainTabOpen();
    void OnTrainTabClose();
    void CheckCTANumber();
    void SendProgress(const TrainEventProgress& progress, std::function<void(bool)> answered);

    ui::Text& CTANumberTxt;
    TrainAbandonPopup* abandonPopup = nullptr;

    std::optional<MGNEvent::EventTrainRewardInfo> TrainSettings;
    /// The same settings in the main game's record, which the lane reads.
    TrainRewardInfo laneSettings;
    std::optional<TrainLaneSaveData> saved;
    EventDataHandler::EventPointsData points;
    bool isStarted = false;
    /// A stored journey that cannot be read: the page says so, and the document is kept.
    bool ErrorAtInit = false;
};

} // namespace game
