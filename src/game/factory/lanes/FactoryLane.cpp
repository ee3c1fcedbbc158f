/*
 * Builds a lane's controls, restores and saves its state, and keeps the shown target, costs, time
 * and start button in step with them. A new target enters through SetTargetGoods, which moves the
 * storage subscription and then refreshes what depends on the good. Costs and times are worked out
 * from the tables and the lane's levels whenever they are needed, so no scaled value is kept that
 * could go stale. CheckCTANumber then decides whether a run could start.
 */
#include "game/factory/lanes/FactoryLane.h"

#include "game/core/MoneyFormat.h"
#include "game/factory/Factory.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/FactoryTables.h"
#include "game/factory/lanes/FactoryLaneUnlockPopup.h"
#include "game/factory/lanes/FactoryLaneUpgradePopup.h"
#include "game/factory/lanes/FactorySwapPopup.h"
#include "game/factory/lanes/LaneInputs.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {

FactoryLane::FactoryLane(int id) : ID(id) {
    SetTrait("number", id + 1);
    unlockButton.Clicked.Subscribe(this,
                                   [this] { engine::Find<FactoryLaneUnlockPopup>()->Show(*this); });
    SwapProductBtn.Clicked.Subscribe(this,
                                     [this] { engine::Find<FactorySwapPopup>()->Show(*this); });
    upgradeButton.Clicked.Subscribe(this, [this] {
        AudioPlayer::menuOpenFX();
        engine::Find<FactoryLaneUpgradePopup>()->Show(*this);
    });
    startButton.Clicked.Subscribe(this, &FactoryLane::CommenceProduction);
    InProgressBtn.SetActive(false);
    // The setters redraw only on a change, so the look of a locked lane without a target has to be
    // drawn once here.
    ShowStatus();
    ShowTarget();
}

void FactoryLane::Init(const FactoryLaneSaveData* saved) {
    const auto* price =
        FindRow(factoryLaneUpgrades->LaneUnlockInfo, &FactoryLaneUnlockCost::ID, ID);
    SelectAGoodsTxt.SetText(ScriptLocalization::SELECT_GOODS());
    if (price) {
        unlockButton.SetText(
            FactoryCommon::PriceCaption(ScriptLocalization::UNLOCK(), price->DiamondsCost));
    }
    // A saved row has the last word, even if the lane costs nothing by now. Without one the price
    // decides, and a lane that has no price row either stays locked.
    if (saved ? saved->Unlock : price && price->DiamondsCost < 1) {
        SetStatus(FactoryLaneStatus::Unlocked);
    }
    if (!saved) {
        return;
    }
    // The levels go in before the target, because SetTargetGoods works out costs and time from
    // them. The target in turn has to precede SetInProduction, since it is ignored during a run.
    levels = {saved->SpeedLevel, saved->EfficiencyLevel, saved->MagicLevel};
    SetTargetGoods(factoryGoods->Find(saved->TargetGoodsID));
    const auto start = engine::DateTime::Parse(saved->ProductionTimeStamp);
    if (TargetGoods && start) {
        ProductionTimeStamp = *start;
        TotalTimeTraveled = saved->TotalTimeTraveled;
        // The lane counts as running before the server has answered. Until then no other target is
        // accepted, and a save made meanwhile still writes the start of the run.
        SetInProduction(true);
        Factory::FactoryPage->Clock.Insist(this,
                                           [this](engine::DateTime now) { ResumeProduction(now); });
    }
}

FactoryLaneSaveData FactoryLane::GetSaveData() const {
    // The start and the time travel belong to a run, so an idle lane writes an empty stamp and 0.
    return {ID,
            IsUnlocked(),
            Level(UpgradeType::Speed),
            Level(UpgradeType::Efficiency),
            Level(UpgradeType::Magic),
            TargetGoods ? TargetGoods->ID : -1,
            InProduction ? ProductionTimeStamp.ToUsText() : "",
            InProduction ? TotalTimeTraveled : 0};
}

void FactoryLane::SetStatus(FactoryLaneStatus value) {
    // The exchange returns the old status, so setting the same one again neither redraws nor
    // raises the event.
    if (std::exchange(status, value) != value) {
        ShowStatus();
        OnStatusChanged.Raise(value);
    }
}

void FactoryLane::ShowStatus() {
    LockedPanel.SetActive(!IsUnlocked());
    UnlockedPanel.SetActive(IsUnlocked());
}

void FactoryLane::SetLevel(UpgradeType track, int level) {
    // Stored first, as both refreshes look up their rows by it. The speed level changes time and
    // costs, the efficiency level only the costs, and the magic level neither.
    levels.at(static_cast<size_t>(track)) = level;
    RefreshTimeRemaining();
    RefreshCostUI();
}

void FactoryLane::SetTargetGoods(const FactoryGoods* goods) {
    // Null is ignored too, so a lane can change its target here but not lose it.
    if (!goods || InProduction || goods == TargetGoods) {
        return;
    }
    // Otherwise the storage of the former good would go on redrawing this lane.
    if (TargetStorage) {
        TargetStorage->OnStorageChanged.Unsubscribe(engine::Owner(this));
    }
    TargetGoods = goods;
    TargetStorage = Factory::FactoryPage->Storage.Find(goods->ID);
    TargetStorage->OnStorageChanged.Subscribe(this, [this](int, int) { ShowTarget(); });
    ShowTarget();
    SetCostUI();
    RefreshTimeRemaining();
    CheckCTANumber(false);
}

void FactoryLane::ShowTarget() {
    for (engine::Node* part : std::initializer_list<engine::Node*>{&Icon, &StatusText, &GoodsName,
                                                                   &TimeRemainTxt, &ProgresBar}) {
        part->SetActive(TargetGoods != nullptr);
    }
    SelectAGoodsTxt.SetActive(!TargetGoods);
    startButton.SetActive(TargetGoods && !InProduction);
    if (TargetGoods) {
        Icon.SetSprite(FactoryCommon::IconOf(TargetGoods->ID));
        finished.SetSprite(Icon.Sprite());
        GoodsName.SetText(platform::Translate(TargetGoods->Name));
        StatusText.SetText(TargetStorage->StatusText());
    }
}

std::vector<ProductionCost> FactoryLane::CalculateProductCosts(const FactoryGoods& goods) const {
    // A level without a row falls back to a default one, which multiplies by 1 and leaves 100
    // percent to pay.
    return LaneFormulas::Costs(
        goods, RowOf(UpgradeType::Speed, factoryLaneUpgrades->LaneSpeedUpgrades),
        RowOf(UpgradeType::Efficiency, factoryLaneUpgrades->LaneEfficiencyUpgrades));
}

void FactoryLane::SetCostUI() {
    // Makes one text for each cost, in the order of the good's row. RefreshCostUI finds them by
    // index, so the calculated costs must keep that number and order. A cost without a picture is
    // logged but still gets its text, which keeps the indices aligned.
    CostUIs.DestroyChildren();
    for (const ProductionCost& cost : TargetGoods->Costs) {
        if (FactoryCommon::IconOf(cost.ID).empty()) {
            engine::LogError(fmt::format("resource info not found:{}", cost.ID));
        }
        CostUIs.Add<ui::Text>(cost.Name);
    }
    RefreshCostUI();
}

void FactoryLane::RefreshCostUI() {
    if (!TargetGoods) {
        return;
    }
    int index = 0;
    for (const ProductionCost& cost : CalculateProductCosts(*TargetGoods)) {
        static_cast<ui::Text&>(CostUIs.Child(index++))
            .SetText(fmt::format(
                "<color={}>{}{}", LaneInputs::IsHeld(*TargetGoods, cost) ? "white" : "red",
                FactoryCommon::InlineIconOf(cost.ID), MoneyFormat::FormatNumber(cost.Amount())));
    }
}

int FactoryLane::RunSeconds(LaneFormulas::TimeKind kind) const {
    return LaneFormulas::RunSeconds(
        kind, TargetGoods ? TargetGoods->TimeInSec : 0,
        RowOf(UpgradeType::Speed, factoryLaneUpgrades->LaneSpeedUpgrades).TimeDecreaseInPercentage,
        Factory::RefreshSpeedBonus(), Factory::RefreshChainSpeedBonus());
}

void FactoryLane::RefreshTimeRemaining() {
    // A running lane is skipped, so that a new level does not write the full duration over its
    // display.
    if (TargetGoods && !InProduction) {
        TimeRemainTxt.SetText(FactoryCommon::DurationText(GetTimeRequired(), true));
    }
}

bool FactoryLane::HasInputs() const {
    // Holds for a good without costs, since all_of is true for an empty list.
    return std::ranges::all_of(CalculateProductCosts(*TargetGoods), [this](const auto& cost) {
        return LaneInputs::IsHeld(*TargetGoods, cost);
    });
}

void FactoryLane::CheckCTANumber(bool Recheck) {
    // The target is tested first because the storage and the inputs are reached through it. A full
    // storage gives 0 even when every input is held.
    CTANumber = TargetGoods && !InProduction && !TargetStorage->IsFull() && HasInputs() ? 1 : 0;
    FactoryCommon::SetAffordable(startButton, CTANumber > 0);
    if (!Recheck) {
        OnCTANumberChanged.Raise();
    }
}

} // namespace game
