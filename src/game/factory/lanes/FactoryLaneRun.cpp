/*
 * Carries a lane's production run from start to finish: checks room and inputs, takes payment,
 * counts the time down, then stores the goods and reports them. A local countdown drives the bar,
 * while a server time stamp lets the run be picked up again after a pause. Time skips shorten the
 * countdown and are also summed, since the stamp itself does not move. The regular advance and the
 * resume step both end a run through the same completion method.
 */
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/factory/Factory.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/FactoryTables.h"
#include "game/factory/lanes/FactoryLane.h"
#include "game/factory/lanes/FactoryNotEnoughResourcePopup.h"
#include "game/factory/lanes/LaneInputs.h"
#include "game/shell/AudioPlayer.h"

namespace game {

using LaneFormulas::TimeKind;

void FactoryLane::CommenceProduction() {
    Factory& factory = *Factory::FactoryPage;
    auto& popup = *engine::Find<FactoryNotEnoughResourcePopup>();
    if (!TargetGoods || InProduction) {
        return;
    }
    if (TargetStorage->IsFull()) {
        popup.Show(*TargetStorage);
        return;
    }
    factory.productionStarted = true;
    const std::vector<ProductionCost> costs = CalculateProductCosts(*TargetGoods);
    // Every input is checked before the first one is paid, so a run that cannot start takes
    // nothing.
    for (const ProductionCost& cost : costs) {
        if (!LaneInputs::IsHeld(*TargetGoods, cost)) {
            PlayFabController::PFC->Log(
                LogPriority::Low,
                fmt::format("Not enough resources:{},Available:{},requires:{}", cost.Name,
                            LaneInputs::Available(*TargetGoods, cost), cost.Amount()));
            popup.Show(*TargetGoods, costs);
            factory.RefreshCostUI();
            return;
        }
    }
    for (const ProductionCost& cost : costs) {
        LaneInputs::Pay(*TargetGoods, cost);
    }
    AudioPlayer::standardClickFX();
    SetInProduction(true);
    run.Start(RunSeconds(TimeKind::Started));
    StampRun();
    factory.RefreshCostUI();
}

/// The last time known stands in until the server answers, so a paid run always has a start.
void FactoryLane::StampRun() {
    Factory& factory = *Factory::FactoryPage;
    ProductionTimeStamp = factory.Clock.LastKnown();
    // Each run takes its own number, so a late answer cannot restamp a newer run: the reply for
    // run 1 is dropped once startedRuns is 2. On failure the provisional stamp is kept and saved.
    factory.Clock.Fetch(
        this,
        [this, thisRun = ++startedRuns](engine::DateTime now) {
            if (thisRun == startedRuns) {
                ProductionTimeStamp = now;
                Factory::FactoryPage->SaveFactoryData();
            }
        },
        [](const std::string& report, bool) {
            PlayFabController::PFC->Log(LogPriority::Critial, report);
            Factory::FactoryPage->SaveFactoryData();
        });
}

void FactoryLane::ResumeProduction(engine::DateTime serverTime) {
    // Skipped seconds are added because the stamp stays put: 100 seconds since the start plus 30
    // skipped gives 130, which completes a run that needs 120.
    const double elapsed = (serverTime - ProductionTimeStamp).TotalSeconds() + TotalTimeTraveled;
    if (elapsed >= GetTimeRequired()) {
        CompleteProduction();
    } else {
        run.Start(RunSeconds(TimeKind::Resumed), elapsed);
    }
}

void FactoryLane::OnApplicationPause(bool paused) {
    if (run.OnApplicationPause(paused)) {
        // The countdown is stopped until the server time arrives; ResumeProduction then finishes
        // the run or starts a new countdown from the time elapsed.
        run.Stop();
        Factory::FactoryPage->Clock.InsistUnlessReloading(
            this, [this](engine::DateTime now) { ResumeProduction(now); });
    }
}

void FactoryLane::SetInProduction(bool value) {
    InProduction = value;
    SwapProductBtn.SetActive(!value);
    startButton.SetActive(!value);
    InProgressBtn.SetActive(value);
    CostUIs.SetActive(!value);
    CheckCTANumber(false);
}

void FactoryLane::OnTimeTravel(int seconds) {
    // The skip is only noted here, and ignored on an idle lane; Advance applies it.
    if (InProduction) {
        TimeTraveled = seconds;
    }
}

void FactoryLane::Advance() {
    if (!run.IsRunning()) {
        return;
    }
    // The exchange clears the pending skip so that it counts once. It comes before the advance so
    // that a long skip can finish the run in the same call, and the running total is saved for
    // ResumeProduction.
    if (const int skipped = std::exchange(TimeTraveled, 0); skipped > 0) {
        run.Skip(skipped);
        TotalTimeTraveled += skipped;
        Factory::FactoryPage->SaveFactoryData();
    }
    if (run.Advance()) {
        TimeRemainTxt.SetText(FactoryCommon::DurationText(run.SecondsLeft(), true));
        ProgresBar.SetValue(run.Progress());
    }
    if (run.IsOver()) {
        CompleteProduction();
    }
}

std::optional<float> FactoryLane::GetRemainingTime() const {
    return run.IsRunning() ? std::optional(static_cast<float>(run.SecondsLeft())) : std::nullopt;
}

void FactoryLane::CompleteProduction() {
    const auto* magic = FindRow(factoryLaneUpgrades->LaneMagicUpgrades, &LaneMagicUpgrade::Level,
                                Level(UpgradeType::Magic));
    // With a chance of 15, a roll up to 0.15 yields two units; without a row for the level, the
    // roll is skipped and one unit is made.
    const bool doubled =
        magic && engine::RandomRange(0.0F, 1.0F) <= magic->ChanceIncreaseInPercentage / 100;
    const int units = doubled ? 2 : 1;

    run.Stop();
    // Both skip counters belong to the run that ends; left over, they would shorten the next one.
    TimeTraveled = TotalTimeTraveled = 0;
    ProgresBar.SetValue(0);
    TargetStorage->AddProducedQuantity(units);
    SetInProduction(false);
    RefreshTimeRemaining();
    Factory::FactoryPage->RefreshCostUI();
    if (IsShown()) {
        finished.Emit(units);
    }
    SendProductionCompleteEvent(units);
}

// Besides sending the event, this adds the units to the saved total, so it must run once for each
// completion.
void FactoryLane::SendProductionCompleteEvent(int units) const {
    auto& gateway = *PlayFabController::PFC;
    auto& save = FactoryCommon::Save();
    const int before = save.FactoryGoodsCollected;
    save.FactoryGoodsCollected += units;
    if (gateway.isDebug) {
        engine::Log(fmt::format("Factory Lane production completed, pre: {0} post: {1}", before,
                                save.FactoryGoodsCollected));
    }
    gateway.SendPlayerEvent("Factory_lane_production_completion_event",
                            {{"Player_Level", save.PlayerLevel},
                             {"Lane_ID", ID},
                             {"Target_Goods", TargetGoods->Name},
                             {"Goods_completed", units}});
}

} // namespace game
