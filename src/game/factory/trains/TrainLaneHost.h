#pragma once

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "game/factory/trains/TrainRecords.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
struct BackendError;
}

namespace game {

class ServerClock;
class TrainAbandonPopup;
class TrainDoor;

/// What a train lane and its doors take from the depot that holds them: tables, goods, wallet,
/// save documents, reports and pop-ups. The main game's depot hands in the factory's goods and
/// the main wallet; a live event's single-train depot hands in the event's resources, wallet and
/// documents, and the lane's rules stay in one place.
class TrainLaneHost {
public:
    virtual ~TrainLaneHost() = default;

    // --- Tables ---
    /// The instant-return prices and the bands of the train whose tables a lane uses.
    virtual const TrainRewardInfo& RewardsOf(int tableId) const = 0;
    /// The band for the player's level; null when there is none.
    virtual const TrainRewardTable* RewardBand(int tableId) const = 0;
    /// A good and quantity for each door; throws when there is nothing to ask for.
    virtual std::vector<TrainRequiredGoods> PickLoad(int tableId, engine::Random& random) const = 0;
    /// The points that a shipment of this load reports.
    virtual int LoadPoints(int tableId, const std::vector<TrainRequiredGoods>& load) const = 0;
    /// The divisor of every trip and return.
    virtual float SpeedBonus() const = 0;
    /// The level that the lane's player events name.
    virtual int PlayerLevel() const = 0;
    /// Stamps a departure until the server tells the time, and for good if it never does.
    virtual engine::DateTime LastKnownTime(const ServerClock& clock) const = 0;

    // --- Unlocking ---
    /// None for a lane that is not bought.
    virtual std::optional<TrainUnlockCost> UnlockPrice(int laneId) const = 0;
    virtual bool CanPay(const TrainUnlockCost& price) const = 0;
    /// Takes the price if it is covered.
    virtual bool Pay(const TrainUnlockCost& price) = 0;
    /// The lane is, or is no longer, locked.
    virtual void NoteUnlocked(int laneId, bool unlocked) = 0;

    // --- Goods at the doors ---
    virtual bool KnowsGoods(int goodsId) const = 0;
    virtual double GoodsHeld(int goodsId) const = 0;
    virtual void TakeGoods(int goodsId, int quantity) = 0;
    virtual std::string GoodsIcon(int goodsId) const = 0;
    virtual std::string GoodsName(int goodsId) const = 0;
    /// `changed` is called while `owner` lives, until it stops following.
    virtual void FollowGoods(engine::Owner owner, int goodsId, std::function<void()> changed) = 0;
    virtual void StopFollowingGoods(engine::Owner owner, int goodsId) = 0;
    /// In diamonds; none for goods that are not for sale.
    virtual std::optional<int> GoodsUnitPrice(int goodsId) const = 0;
    /// Sells a door the goods that it is short of.
    virtual void OfferGoods(TrainDoor& door, int goodsId, int quantity, int unitPrice) = 0;

    // --- Wallet and rewards ---
    virtual int Diamonds() const = 0;
    virtual engine::Event& DiamondsChanged() = 0;
    virtual void RefreshWallet() = 0;
    /// The instant return's price; the train does not wait for the answer.
    virtual void SpendDiamonds(int amount) = 0;
    /// Credits a granted cash or diamond reward on the client.
    virtual void Credit(int rewardId, int quantity) = 0;
    /// Hands a chest reward to the scene's chests; false when the scene has none.
    virtual bool OpenChest(const std::string& item) = 0;
    /// Makes the receipt of a shipment's grant apart from every other depot's.
    virtual std::string ReceiptPrefix() const = 0;
    /// One more shipment collected.
    virtual void CountShipment() = 0;

    // --- Saves and reports ---
    /// As read at loading; null for a lane without one.
    virtual const TrainLaneSaveData* LoadedSave(int laneId) const = 0;
    /// `failed` makes the lane write again later.
    virtual void WriteSave(const TrainLaneSaveData& data, std::function<void()> failed) = 0;
    /// False while the lane's document must wait, such as for a report of it.
    virtual bool MayWrite(int /*laneId*/) const { return true; }
    virtual void QueueReport(const TrainEventProgress& progress) = 0;
    virtual void Report(const platform::BackendError& error) = 0;
    virtual TrainAbandonPopup& AbandonPopup() = 0;
};

} // namespace game
