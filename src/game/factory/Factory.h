#pragma once

#include "engine/ui/Window.h"
#include "game/factory/ServerClock.h"
#include "game/factory/storage/FactoryStorage.h"

namespace game {

class FactoryLane;

/// The factory page: its lanes, the goods storage and the document that holds both.
class Factory : public engine::Component {
public:
    static inline engine::Instance<Factory> FactoryPage;

    Factory();

    /// Set once the storage and the lanes have been restored.
    bool IsInitialized = false;
    FactoryStorage Storage;
    std::vector<FactoryLane*> ProductionLanes;
    ServerClock& Clock = Add<ServerClock>("Clock", 5);

    // --- The page ---
    /// Shows the lock page instead while the factory is shut.
    void Show();
    void Hide();
    engine::Event FactoryOpened;
    /// The diamonds in one of the factory's windows were tapped, and the window has closed.
    engine::Event ShopWanted;
    void RefreshCostUI();
    void UnlockANewLane();

    // --- Saving ---
    /// Marks the document as changed; it is written within five seconds.
    void SaveFactoryData() { IsDataNeededTobeSaved = true; }
    FactorySaveData GetSaveData() const;

    // --- Goods from the shop; nothing is written while a purchase is under way ---
    void PurchasingGoods();
    void OnGoodsPurchased(int ID, int quantity);
    void PurchaseCompleted() { IsPurchasing = false; }

    // --- The divisors of every lane's time ---
    static float RefreshSpeedBonus();
    static float RefreshChainSpeedBonus();

    // --- Goods produced in this level; -1 for an unknown good ---
    int GetTotalProduced() const;
    int GetTotalProduced(std::string_view goodsName) const;
    int GetTotalProducedCount(int goodsId);
    engine::Event QuestUpdated;

    // --- What the tutorial waits for ---
    bool hempFibreSelected = false;
    bool productionStarted = false;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    engine::Routine InitRoutine();
    void Listen();
    void Write();
    void SetLanesDisplay();
    void UpdateTimeRequired();
    void OnTimeTravel(double totalSec);
    void OnLevelUp();

    static double GetFactoryUnlockCost();
    void RefreshLockPage();
    void FactoryUnlockCheck();
    void OnFactoryUnlockButton();
    void InitCTANumber();
    void CheckCTANumber();

    ui::Window& RootCanvas = Add<ui::Window>("FactoryPage", "factory/FactoryPage", ui::Layer::Page);
    ui::ScrollView& LaneContentPanel = RootCanvas.Add<ui::ScrollView>("lanes");
    ui::Button& storageButton = RootCanvas.Add<ui::Button>("storageButton");

    ui::Window& FactoryLockCanvas =
        Add<ui::Window>("FactoryLockPage", "factory/FactoryLockPage", ui::Layer::Page);
    ui::Text& factoryLockedProgresstext = FactoryLockCanvas.Add<ui::Text>("progressText");
    ui::Slider& factoryLockedProgressSlider = FactoryLockCanvas.Add<ui::Slider>("progress");
    ui::Button& factoryLockedUnlockButton = FactoryLockCanvas.Add<ui::Button>("unlockButton");
    ui::Text& lockedTill7Text = FactoryLockCanvas.Add<ui::Text>("lockedTill7Text");

    ui::Button* FactoryButton = nullptr;
    ui::Text* CTANumberTxt = nullptr;

    bool factoryUnlockAvailable = false;
    bool IsDataNeededTobeSaved = false;
    bool IsPurchasing = false;
    double SaveDataTimeStamp = 0;
};

} // namespace game
