/*
 * Answers the lanes' and doors' questions by looking up a table row, a stock or a balance and
 * passing the request on to its owner. Goods go through `StorageOf` and unlock prices through
 * `BalanceCovering`, so a missing stock or balance is handled alike by the methods that share
 * them. An id without an entry mostly yields null, no value, zero or no action; `PickLoad` is the
 * one that throws.
 */
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Inventory.h"
#include "game/factory/Factory.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/FactoryTables.h"
#include "game/factory/ServerClock.h"
#include "game/factory/trains/TrainAbandonPopup.h"
#include "game/factory/trains/TrainController.h"
#include "game/factory/trains/TrainFormulas.h"
#include "game/factory/trains/TrainGoodsPurchasePopup.h"
#include "game/factory/trains/TrainTables.h"
#include "game/rewards/LootChest.h"
#include "game/shell/CashDisplay.h"
#include "game/shell/DiamondDisplay.h"

// What the main game's lanes take from their depot: the factory's goods, the main wallet and save,
// and the main game's tables and documents.
namespace game {
namespace {

using FactoryCommon::Save;
using MagnorClasses::PlayerSave;

// Ties the name used in a price to the balance in the save. A price under a name not listed here
// cannot be paid, however much the player holds.
constexpr std::pair<std::string_view, Observed<double> PlayerSave::*> resources[] = {
    {"BudsUnits", &PlayerSave::ResourceAUnits},
    {"ExtractsUnits", &PlayerSave::ResourceBUnits},
    {"MunchiesUnits", &PlayerSave::ResourceCUnits}};

/// The balance that the price is taken from, if it covers the price.
Observed<double>* BalanceCovering(const TrainUnlockCost& price) {
    for (const auto& [dataName, balance] : resources) {
        // The name must match and the balance must reach the amount: for a price of 500, a balance
        // of 500 is returned and 499 gives null. The pointer leads into the live save, so `Pay`
        // can subtract through it.
        if (dataName == price.DataName && Save().*balance >= price.Amount()) {
            return &(Save().*balance);
        }
    }
    return nullptr;
}

FactoryGoodsStorage* StorageOf(int goodsId) {
    // Null stands both for a factory page that does not exist yet and for an id without a stock,
    // so callers need a single check.
    return Factory::FactoryPage ? Factory::FactoryPage->Storage.Find(goodsId) : nullptr;
}

} // namespace

const TrainRewardInfo& TrainController::RewardsOf(int tableId) const {
    return TrainRewardsOf(tableId);
}

const TrainRewardTable* TrainController::RewardBand(int tableId) const {
    // The band follows the player's level at the time of the call, so asking again after a
    // level-up can give another one.
    return FindBand(TrainRewardsOf(tableId).TrainRewardTables, Save().PlayerLevel);
}

std::vector<TrainRequiredGoods> TrainController::PickLoad(int /*tableId*/,
                                                          engine::Random& random) const {
    const auto* band = FindBand(trainShippingItems->Tables, Save().PlayerLevel);
    // The main game picks by the player's level alone, which is why the table id goes unused. A
    // missing band and an empty one both throw, as there would be nothing to pick from; while
    // lanes are being restored, `InitRoutine` catches that.
    if (!band || band->Table.empty()) {
        throw std::runtime_error("The trains have no goods to ask for at this level");
    }
    return TrainFormulas::PickLoad(band->Table, doorsPerTrain, random);
}

int TrainController::LoadPoints(int tableId, const std::vector<TrainRequiredGoods>& load) const {
    const auto* factor = FindRow(trainSettings->TrainEventPointsMultipliers,
                                 &TrainEventPointMultiplier::ID, tableId);
    // A table without a multiplier of its own counts its points once, unchanged.
    return TrainFormulas::LoadPoints(*factoryGoods, load, factor ? factor->Multiplier : 1);
}

int TrainController::PlayerLevel() const {
    return Save().PlayerLevel;
}

engine::DateTime TrainController::LastKnownTime(const ServerClock& clock) const {
    return clock.LastKnown();
}

std::optional<TrainUnlockCost> TrainController::UnlockPrice(int laneId) const {
    const auto* info = FindRow(trainSettings->TrainUnlockCosts, &TrainUnlockInfo::ID, laneId);
    // No value means that the lane has no row in the table, which differs from a price of zero.
    return info ? std::optional(info->Cost) : std::nullopt;
}

bool TrainController::CanPay(const TrainUnlockCost& price) const {
    return BalanceCovering(price) != nullptr;
}

bool TrainController::Pay(const TrainUnlockCost& price) {
    // Looked up again and not taken over from `CanPay`, which reserves nothing. If the balance has
    // dropped in between, the result is false and nothing is subtracted.
    Observed<double>* balance = BalanceCovering(price);
    if (balance) {
        *balance -= price.Amount();
    }
    return balance != nullptr;
}

/// Quests read these flags.
void TrainController::NoteUnlocked(int laneId, bool unlocked) {
    constexpr std::array flags{&PlayerSave::Train1Unlocked, &PlayerSave::Train2Unlocked,
                               &PlayerSave::Train3Unlocked};
    // Lane 1 uses the flag at index 0 and lane 3 the one at index 2. Lanes with other numbers have
    // no flag and are passed over.
    if (laneId >= 1 && laneId <= std::ssize(flags)) {
        Save().*flags[static_cast<size_t>(laneId - 1)] = unlocked;
    }
}

bool TrainController::KnowsGoods(int goodsId) const {
    // Also false before the factory page exists. A door takes an unknown good as loaded, so lanes
    // must not be restored before the factory is ready; the wait in `InitRoutine` sees to that.
    return StorageOf(goodsId) != nullptr;
}

double TrainController::GoodsHeld(int goodsId) const {
    const FactoryGoodsStorage* storage = StorageOf(goodsId);
    return storage ? storage->Inventory() : 0;
}

void TrainController::TakeGoods(int goodsId, int quantity) {
    if (FactoryGoodsStorage* storage = StorageOf(goodsId)) {
        // Does not check that the stock covers the quantity, so the caller has to compare first,
        // as `TrainDoor::OnLoadGoods` does. Taking 5 from 12 sets the stock to 7.
        storage->SetInventory(storage->Inventory() - quantity);
    }
}

std::string TrainController::GoodsIcon(int goodsId) const {
    return FactoryCommon::IconOf(goodsId);
}

std::string TrainController::GoodsName(int goodsId) const {
    const FactoryGoods* goods = factoryGoods->Find(goodsId);
    // An unknown good is shown by its number, so id 7 reads "7".
    return goods ? goods->Name : std::to_string(goodsId);
}

void TrainController::FollowGoods(engine::Owner owner, int goodsId, std::function<void()> changed) {
    if (FactoryGoodsStorage* storage = StorageOf(goodsId)) {
        // The units and capacity sent with the event are dropped; the follower asks `GoodsHeld`
        // again. The owner is what `StopFollowingGoods` finds the subscription by, so both calls
        // need the same one.
        storage->OnStorageChanged.Subscribe(owner, [changed](int, int) { changed(); });
    }
}

void TrainController::StopFollowingGoods(engine::Owner owner, int goodsId) {
    if (FactoryGoodsStorage* storage = StorageOf(goodsId)) {
        storage->OnStorageChanged.Unsubscribe(owner);
    }
}

std::optional<int> TrainController::GoodsUnitPrice(int goodsId) const {
    const FactoryGoodsStorage* storage = StorageOf(goodsId);
    const auto* item =
        storage ? PlayFabController::PFC->FindCatalogItem(storage->Goods.CatalogID) : nullptr;
    // There is no price if the good has no stock, its catalog item is not found or the item has no
    // price in this currency. The door then offers no purchase.
    return item ? item->Price("DM") : std::nullopt;
}

void TrainController::OfferGoods(TrainDoor& door, int goodsId, int quantity, int unitPrice) {
    if (FactoryGoodsStorage* storage = StorageOf(goodsId)) {
        engine::Find<TrainGoodsPurchasePopup>()->Show(door, *storage, quantity, unitPrice);
    }
}

int TrainController::Diamonds() const {
    return FactoryCommon::Diamonds();
}

engine::Event& TrainController::DiamondsChanged() {
    return engine::Find<Inventory>()->DiamondsBalanceChanged;
}

void TrainController::RefreshWallet() {
    engine::Find<Inventory>()->RefreshInventory(true);
}

void TrainController::SpendDiamonds(int amount) {
    PlayFabController::PFC->CloudSpendCurrency("diamonds", amount, "TrainReturn", false);
}

void TrainController::Credit(int rewardId, int quantity) {
    // Requested for any reward, while the branches below add cash and diamonds alone. Another id
    // changes neither display.
    PlayFabController::PFC->GetPlayerInventory();
    if (rewardId == cashRewardId) {
        // Not through the display's queue, which would have the server grant it again.
        engine::Find<CashDisplay>()->AddCash(quantity, "TrainReward", false);
        Save().CashCollected += quantity;
    } else if (rewardId == diamondRewardId) {
        engine::Find<DiamondDisplay>()->AddDiamonds(quantity, "TrainReward");
    }
}

/// Stored as a bought chest is, so that a restart keeps it once its tile is gone.
bool TrainController::OpenChest(const std::string& item) {
    engine::Find<LootChest>()->SpawnCloudChest(item, {.freeChest = true, .FromCarousel = true});
    // The main game never turns a chest down.
    return true;
}

void TrainController::CountShipment() {
    // Recounts from the lanes, so a lane must have raised its own count before it calls this. The
    // counter below goes up by one per call instead of being recounted.
    CheckTotalShipment();
    ++Save().ShipmentsCollected;
}

const TrainLaneSaveData* TrainController::LoadedSave(int laneId) const {
    return LoadedTrainData(laneId);
}

void TrainController::WriteSave(const TrainLaneSaveData& data, std::function<void()> /*failed*/) {
    SetTrainData(data);
}

void TrainController::Report(const platform::BackendError& error) {
    // A lane's own errors are logged as critical, whereas failed progress reports from
    // `SendProgress` are logged as low.
    Report(error, LogPriority::Critial);
}

TrainAbandonPopup& TrainController::AbandonPopup() {
    // The lanes share one popup, which must exist by the time a lane asks for it.
    return *engine::Find<TrainAbandonPopup>();
}

} // namespace game
