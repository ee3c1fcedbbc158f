/*
 * Runs the factory page from restored save to written save. InitRoutine waits for the game and the
 * research to load, restores storage and lanes, and only then listens to the rest of the game.
 * From there Update advances the lanes each frame, while changes just mark the document, which
 * Write later sends whole. IsInitialized and IsPurchasing both hold Write back.
 */
#include "game/factory/Factory.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/TextCase.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/FactoryTables.h"
#include "game/factory/FactoryTutorial.h"
#include "game/factory/lanes/FactoryLane.h"
#include "game/factory/storage/FactoryStoragePopup.h"
#include "game/production/BusinessCanvasController.h"
#include "game/production/TimeTravel.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/progression/research/ResearchController.h"

namespace game {
namespace {

constexpr double SaveDataInterval = 5;
/// Resources grow without a notice, so what they pay for is looked at this often.
constexpr double recheckInterval = 2;

} // namespace

Factory::Factory() {
    for (int id = 0; id < factoryLaneCount; ++id) {
        // Ids count from 0 but the element names from 1: id 0 is "lane1".
        ProductionLanes.push_back(
            &LaneContentPanel.Add<FactoryLane>(fmt::format("lane{}", id + 1), id));
    }
    RootCanvas.Add<FactoryTutorial>("Tutorial");
    storageButton.Clicked.Subscribe(this, [] { engine::Find<FactoryStoragePopup>()->Show(); });
    factoryLockedUnlockButton.Clicked.Subscribe(this, &Factory::OnFactoryUnlockButton);
    Hide();
}

void Factory::OnCreate() {
    FactoryPage = this;
    auto& tabs = *engine::Find<BusinessCanvasController>();
    tabs.OnFactoryTabOpen.Subscribe(this, &Factory::Show);
    tabs.OnFactoryTabClose.Subscribe(this, &Factory::Hide);
    FactoryButton = &tabs.FactoryButton();
    CTANumberTxt = &FactoryButton->Add<ui::Text>("CTANumberTxt");
    CTANumberTxt->SetActive(false);
}

void Factory::Start() {
    StartRoutine(InitRoutine());
}

engine::Routine Factory::InitRoutine() {
    // Until both have loaded, the routine looks again each frame, and IsInitialized stays false,
    // so nothing can be written over the player's save.
    while (!GameHandler::GH->loadingComplete || !ResearchController::Controller->IsInitialized) {
        co_await engine::NextFrame{};
    }
    const FactorySaveData saved = LoadedFactoryData();
    Storage.Init(saved);
    for (FactoryLane* lane : ProductionLanes) {
        lane->Init(FindRow(saved.LaneData, &FactoryLaneSaveData::ID, lane->ID));
        // Subscribed after the lane's own Init, so restoring a lane does not call back here; the
        // one SetLanesDisplay after the loop covers them all.
        lane->OnCTANumberChanged.Subscribe(this, &Factory::CheckCTANumber);
        lane->OnStatusChanged.Subscribe(this, [this](FactoryLaneStatus) { SetLanesDisplay(); });
    }
    SetLanesDisplay();
    SaveDataTimeStamp = engine::GameTime();
    IsInitialized = true;
    Listen();

    // Runs on for the life of the routine. The unlock check is made even with the page closed, the
    // costs are refreshed only while it is open.
    for (;;) {
        FactoryUnlockCheck();
        if (RootCanvas.IsEnabled()) {
            RefreshCostUI();
        }
        co_await engine::Seconds{recheckInterval};
    }
}

void Factory::Listen() {
    Inventory& wallet = *engine::Find<Inventory>();
    wallet.BuildingUpgradeComplete.Subscribe(this, &Factory::UpdateTimeRequired);
    wallet.FactoryLaneBought.Subscribe(this, &Factory::UnlockANewLane);
    ResearchController::Controller->TotalChanged.Subscribe(this,
                                                           [this](int) { UpdateTimeRequired(); });
    engine::Find<TimeTravel>()->OnTimeTravel.Subscribe(this, &Factory::OnTimeTravel);
    LevelComplete::OnLevelUp.Subscribe(this, &Factory::OnLevelUp);
    // Calls Write directly, so leaving does not wait for the interval or for a change to be
    // marked.
    GameHandler::GH->PlayerLeaving.Subscribe(this, &Factory::Write);
}

void Factory::Update() {
    for (FactoryLane* lane : ProductionLanes) {
        lane->Advance();
    }
    // The interval runs from the last write, not from the change: after a write at 100 s, a change
    // at 101 s goes out at 105 s, but one at 120 s goes out in the next Update. If Write is held
    // back by a purchase, the mark and the time stay as they are and each Update tries again.
    if (IsDataNeededTobeSaved && engine::GameTime() - SaveDataTimeStamp >= SaveDataInterval) {
        Write();
    }
    if (FactoryLockCanvas.IsEnabled()) {
        RefreshLockPage();
    }
}

void Factory::OnApplicationPause(bool paused) {
    for (FactoryLane* lane : ProductionLanes) {
        lane->OnApplicationPause(paused);
    }
}

/// A reload must not take back the last seconds, or finish a run a second time.
void Factory::OnDestroy() {
    if (IsDataNeededTobeSaved && PlayFabController::PFC) {
        Write();
    }
}

void Factory::Write() {
    // Before the restore the lanes and the storage do not yet hold the player's data, and writing
    // them would replace the real save. When this test fails the change mark is kept, so nothing
    // pending is forgotten.
    if (IsInitialized && !IsPurchasing) {
        SaveDataTimeStamp = engine::GameTime();
        IsDataNeededTobeSaved = false;
        SetFactoryData(GetSaveData());
    }
}

FactorySaveData Factory::GetSaveData() const {
    FactorySaveData data;
    data.FactoryStorageLevel = Storage.Level();
    for (const FactoryGoodsStorage& stock : Storage.Storage) {
        data.StorageData.push_back(
            {stock.Goods.ID, stock.Inventory(), stock.TotalProducedThisLevel});
    }
    for (const FactoryLane* lane : ProductionLanes) {
        data.LaneData.push_back(lane->GetSaveData());
    }
    return data;
}

void Factory::PurchasingGoods() {
    // Pending changes must go out before IsPurchasing is set, because Write does nothing from then
    // until PurchaseCompleted.
    if (IsDataNeededTobeSaved) {
        Write();
    }
    IsPurchasing = true;
}

void Factory::OnGoodsPurchased(int ID, int quantity) {
    if (FactoryGoodsStorage* stock = Storage.Find(ID)) {
        stock->AddPurchaseQuantity(quantity);
    } else {
        engine::LogError(
            fmt::format("Purchase factory goods ID not match, coudlnt' be found ID:{}", ID));
    }
}

/// Each lane appears once the one before it is unlocked.
void Factory::SetLanesDisplay() {
    // Starts true so that the first lane always shows. With lanes 1 and 2 unlocked, lane 3 shows
    // as the next to unlock and lane 4 stays hidden, unless it is in production.
    bool previousIsUnlocked = true;
    for (FactoryLane* lane : ProductionLanes) {
        lane->SetActive(previousIsUnlocked || lane->InProduction);
        previousIsUnlocked = lane->IsUnlocked();
    }
}

void Factory::UnlockANewLane() {
    // Takes the first locked lane in list order. With none left it only logs, and neither the
    // document nor the upgrade counter is touched.
    const auto next = std::ranges::find_if_not(ProductionLanes, &FactoryLane::IsUnlocked);
    if (next == ProductionLanes.end()) {
        engine::LogError("Trying to unlock a lane that doesn't exist");
        return;
    }
    (*next)->SetStatus(FactoryLaneStatus::Unlocked);
    SaveFactoryData();
    ++FactoryCommon::Save().UpgradesCollected;
}

void Factory::RefreshCostUI() {
    std::ranges::for_each(ProductionLanes, &FactoryLane::RefreshCostUI);
    InitCTANumber();
}

void Factory::UpdateTimeRequired() {
    std::ranges::for_each(ProductionLanes, &FactoryLane::RefreshTimeRemaining);
}

float Factory::RefreshSpeedBonus() {
    return ResearchController::Total(factoryLaneUpgrades->SpeedBonusCategory);
}

float Factory::RefreshChainSpeedBonus() {
    return FactoryCommon::CardSpeedBonus(
        PlayFabController::PFC->Globals->BuildingUpgradeFactorySpeed,
        FactoryCommon::Save().B4SpeedLevel);
}

void Factory::OnTimeTravel(double totalSec) {
    for (FactoryLane* lane : ProductionLanes) {
        // Locked lanes and jumps of zero or less are passed over. Part seconds are rounded up, so
        // 0.2 s still moves a lane by 1.
        if (totalSec > 0 && lane->IsUnlocked()) {
            lane->OnTimeTravel(engine::ToInt(std::ceil(totalSec)));
        }
    }
}

void Factory::OnLevelUp() {
    // The produced totals count for one level, so they start again here, and the document is
    // marked to keep the reset. The unlock check runs whether or not ResourceDUnlocked is set.
    if (FactoryCommon::Save().ResourceDUnlocked) {
        Storage.ResetTotalProducedCount();
        SaveFactoryData();
    }
    FactoryUnlockCheck();
}

int Factory::GetTotalProduced() const {
    int total = 0;
    for (const FactoryGoodsStorage& stock : Storage.Storage) {
        total += stock.TotalProducedThisLevel;
    }
    // Here -1 means that the storage is not restored yet, which sets it apart from a true total of
    // 0.
    return IsInitialized ? total : -1;
}

int Factory::GetTotalProduced(std::string_view goodsName) const {
    for (const FactoryGoodsStorage& stock : Storage.Storage) {
        // Letter case is ignored, and the first stock whose name matches answers. Unlike the
        // lookup by ID, a miss is not logged.
        if (EqualsIgnoringCase(stock.Goods.Name, goodsName)) {
            return stock.TotalProducedThisLevel;
        }
    }
    return -1;
}

int Factory::GetTotalProducedCount(int goodsId) {
    const FactoryGoodsStorage* stock = Storage.Find(goodsId);
    if (!stock) {
        engine::LogError(fmt::format("Factory Goods Storage Not Found ID:{}", goodsId));
    }
    return stock ? stock->TotalProducedThisLevel : -1;
}

} // namespace game
