#pragma once

#include "engine/ui/Widgets.h"
#include "game/factory/Countdown.h"
#include "game/factory/lanes/LaneFormulas.h"

#include <array>

namespace game {

class FactoryGoodsStorage;

/// One production lane. Each start pays for one run of its target good, which ends in the storage;
/// nothing restarts by itself.
class FactoryLane : public engine::Node {
public:
    explicit FactoryLane(int id);

    const int ID;

    // --- Saving; the page hands over the lane's row, if it has one ---
    void Init(const FactoryLaneSaveData* saved);
    FactoryLaneSaveData GetSaveData() const;

    // --- Status and upgrades ---
    FactoryLaneStatus Status() const { return status; }
    bool IsUnlocked() const { return status == FactoryLaneStatus::Unlocked; }
    void SetStatus(FactoryLaneStatus value);
    engine::EventOf<FactoryLaneStatus> OnStatusChanged;
    int Level(UpgradeType track) const { return levels.at(static_cast<size_t>(track)); }
    void SetLevel(UpgradeType track, int level);

    // --- The target ---
    const FactoryGoods* TargetGoods = nullptr;
    /// Ignored during a run.
    void SetTargetGoods(const FactoryGoods* goods);
    std::vector<ProductionCost> CalculateProductCosts(const FactoryGoods& goods) const;
    int GetTimeRequired() const { return RunSeconds(LaneFormulas::TimeKind::Shown); }
    void RefreshCostUI();
    void RefreshTimeRemaining();

    /// 1 when a run could start now.
    int CTANumber = 0;
    engine::Event OnCTANumberChanged;
    /// Raises the event unless `Recheck`.
    void CheckCTANumber(bool Recheck);

    // --- The run; the page moves it on, so that it does not depend on the lane being shown ---
    /// Also while a saved run waits for the server's time.
    bool InProduction = false;
    void CommenceProduction();
    void Advance();
    void OnTimeTravel(int seconds);
    void OnApplicationPause(bool paused);
    std::optional<float> GetRemainingTime() const;

private:
    template <class Row> Row RowOf(UpgradeType track, const std::vector<Row>& rows) const {
        const Row* row = FindRow(rows, &Row::Level, Level(track));
        return row ? *row : Row{};
    }
    int RunSeconds(LaneFormulas::TimeKind kind) const;
    bool HasInputs() const;
    void ShowStatus();
    void ShowTarget();
    void SetCostUI();

    void SetInProduction(bool value);
    void StampRun();
    void ResumeProduction(engine::DateTime serverTime);
    void CompleteProduction();
    void SendProductionCompleteEvent(int units) const;

    FactoryLaneStatus status = FactoryLaneStatus::Locked;
    std::array<int, 3> levels{};
    FactoryGoodsStorage* TargetStorage = nullptr;

    Countdown run;
    int startedRuns = 0;
    engine::DateTime ProductionTimeStamp;
    /// Time travel that is yet to be applied, and that which this run has had.
    int TimeTraveled = 0;
    int TotalTimeTraveled = 0;

    engine::Node& LockedPanel = Add("LockedPanel");
    ui::Button& unlockButton = LockedPanel.Add<ui::Button>("unlockButton");
    engine::Node& UnlockedPanel = Add("UnlockedPanel");
    ui::Image& Icon = UnlockedPanel.Add<ui::Image>("Icon");
    ui::Text& StatusText = UnlockedPanel.Add<ui::Text>("StatusText");
    ui::Text& GoodsName = UnlockedPanel.Add<ui::Text>("GoodsName");
    ui::Text& SelectAGoodsTxt = UnlockedPanel.Add<ui::Text>("SelectAGoodsTxt");
    ui::Text& TimeRemainTxt = UnlockedPanel.Add<ui::Text>("TimeRemainTxt");
    ui::Slider& ProgresBar = UnlockedPanel.Add<ui::Slider>("ProgresBar");
    engine::Node& CostUIs = UnlockedPanel.Add("CostUIs");
    ui::Image& InProgressBtn = UnlockedPanel.Add<ui::Image>("InProgressBtn", "icons/settings");
    ui::Particles& finished = UnlockedPanel.Add<ui::Particles>("finished");
    ui::Button& upgradeButton = UnlockedPanel.Add<ui::Button>("upgradeButton");

public:
    // The tutorial points at these.
    ui::Button& SwapProductBtn = UnlockedPanel.Add<ui::Button>("SwapProductBtn");
    ui::Button& startButton = UnlockedPanel.Add<ui::Button>("startButton");
};

} // namespace game
