/*
 * Draws a train's order and reward, shows them, and pays the reward out on arrival. Chests go to
 * the host's chests one click at a time, while other known rewards are granted by the server in
 * one claim. Every finished collection, including that of a reward which cannot be given, ends in
 * CompleteShipment, which counts it, reports its points and starts the return. RewardID and
 * RewardQuantity describe what is still to be collected, so they are saved as they change.
 */
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainFormulas.h"
#include "game/factory/trains/TrainLane.h"
#include "game/factory/trains/TrainLaneHost.h"
#include "game/factory/trains/TrainRewardClaim.h"
#include "game/factory/trains/TrainTables.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

namespace game {

void TrainLane::PickReward() {
    const TrainRewardTable* band = host.RewardBand(TableID());
    if (!band) {
        throw std::runtime_error(fmt::format("Train {} has no rewards for this level", ID));
    }
    engine::Random& random = engine::World::Current().random;
    // The integer draw stops short of its upper bound, so the size of the list gives a valid
    // index; an empty list makes at() throw.
    Destination =
        band->Destinations.at(random.Range(0, static_cast<int>(band->Destinations.size())));
    const TrainTableInfo* row = TrainFormulas::PickReward(band->RewardTable, random);
    // When no row has a weight, -1 and a quantity of 0 stand for no reward, and the train still
    // runs.
    RewardID = row ? row->ID : -1;
    RewardQuantity = row ? random.Range(row->MinQuantity, row->MaxQuantity) : 0;
    SavePlayfabTrainData();
}

void TrainLane::SetRequirementAndReward() {
    // Comes first because ShowOrder reads the destination and the reward that it sets.
    PickReward();
    const auto load = host.PickLoad(TableID(), engine::World::Current().random);
    for (size_t index = 0; index < Doors.size(); ++index) {
        // A load with fewer goods than doors throws here. Each door starts out not loaded.
        Doors[index]->SetRequiredGoods({load.at(index), false});
    }
    EventPoints = host.LoadPoints(TableID(), load);
    ShowOrder();
}

void TrainLane::ShowOrder() {
    screens.TrainReadyDescription.SetText(Destination->Name);
    screens.TrainReadyTimeTxt.SetText(FactoryCommon::DurationText(TripSeconds(), false));
    screens.offeredReward.SetReward(RewardID, RewardQuantity);
    // Repeats the last known state of the race, so a new order shows its own points without
    // another call from the depot.
    ShowEventPoints(raceRuns);
}

void TrainLane::ShowEventPoints(bool runs) {
    raceRuns = runs;
    eventPointsText.SetActive(runs && EventPoints > 0);
    eventPointsText.SetText(platform::TranslateCount("ExportLanePoints", EventPoints));
}

void TrainLane::ShowRewardTiles() {
    const bool hasArrived = status == TrainStatus::ReadyToCollect;
    const bool isChest = IsChestReward(RewardID);
    // Two chests show two tiles without a number; 500 of another reward show one tile marked 500.
    // At least one tile stays, so that even a quantity of 0 can be clicked away.
    const int tiles = isChest ? std::max(RewardQuantity, 1) : 1;
    for (int index = 0; index < rewardTilesPerTrain; ++index) {
        TrainRewardDisplay& tile = *screens.rewardTiles[index];
        tile.SetActive(index < tiles);
        tile.SetInteractable(hasArrived);
        tile.SetReward(RewardID, isChest ? std::nullopt : std::optional(RewardQuantity));
    }
    screens.ShowJourney(Destination->Name, hasArrived);
}

void TrainLane::OnCollectionClick(TrainRewardDisplay& tile) {
    if (IsCollecting || status != TrainStatus::ReadyToCollect) {
        return;
    }
    auto& gateway = *PlayFabController::PFC;
    const TrainRewardType* type = FindTrainRewardType(RewardID);
    if (type && IsChestReward(RewardID)) {
        gateway.Log(LogPriority::Low, "Chest type:" + type->PlayfabItemName);
    }
    // The chest is opened by this very test, so the last branch only has to count it off.
    if (!type || (IsChestReward(RewardID) && !host.OpenChest(type->PlayfabItemName))) {
        // The train must not wait for ever for a reward that nothing here can give.
        gateway.SendErrorToDiscord(fmt::format("Reward ID is not supported:{}", RewardID),
                                   "Trains");
        CompleteShipment();
    } else if (!IsChestReward(RewardID)) {
        CloudReward(*type);
    } else {
        if (RewardQuantity <= 1) {
            CompleteShipment();
            return;
        }
        // A chest beyond the number of tiles moves up into the one just emptied.
        tile.SetActive(--RewardQuantity >= rewardTilesPerTrain);
        SavePlayfabTrainData();
        // Written at once, or a restart would offer the opened chest again.
        WriteIfDue();
        OnCTANumberChanged.Raise();
    }
}

/// The tile stays until the server has granted the reward.
void TrainLane::CloudReward(const TrainRewardType& type) {
    // Blocks further clicks until the server answers. Both outcomes clear it, so a failed claim
    // can be tried again from the same tile.
    IsCollecting = true;
    // The arrival is stored before the grant, which the server may count by it.
    WriteIfDue();
    // The same for every try at this shipment, also after a restart, so it is granted once.
    const std::string receiptId = fmt::format("{}{}-{}-{}-{}", host.ReceiptPrefix(), ID,
                                              ShipmentsCollected, RewardID, RewardQuantity);
    ClaimTrainReward(
        this, type.PlayfabItemName, RewardQuantity, receiptId,
        [this](bool granted) {
            IsCollecting = false;
            if (granted) {
                OnRewardGranted();
            }
        },
        [this](const platform::BackendError& error) {
            IsCollecting = false;
            host.Report(error);
        });
}

void TrainLane::OnRewardGranted() {
    PlayFabController::PFC->Log(LogPriority::Low, "Successfully collected reward.");
    AudioPlayer::CollectAllFX();
    host.Credit(RewardID, RewardQuantity);
    CompleteShipment();
}

void TrainLane::CompleteShipment() {
    ++ShipmentsCollected;
    host.CountShipment();
    // The points are set to 0 as they are read, so no later report can carry them again.
    host.QueueReport(
        {ID, TrainEventProgress::Collected, static_cast<float>(std::exchange(EventPoints, 0))});
    // Also marks the lane for saving, which gives the write below something to store.
    SetReturningInfo();
    SetStatus(TrainStatus::Returning);
    // At once: a restart must not offer the reward again, and the server counts stored shipments.
    WriteIfDue();
}

void TrainLane::SendLoadEvent(const std::string& name, std::string_view occasion) const {
    auto body = LoadEventBody(host.PlayerLevel(), ID, RewardID, RewardQuantity, occasion);
    if (!body) {
        return;
    }
    for (size_t index = 0; index < Doors.size(); ++index) {
        // Needs goods set at each door, loaded or not. The first door fills Requirement1 and
        // Requirement1Quantity.
        const auto& [goodsId, quantity] = Doors[index]->RequiredGoods->Goods;
        const std::string key = fmt::format("Requirement{}", index + 1);
        (*body)[key] = host.GoodsName(goodsId);
        (*body)[key + "Quantity"] = quantity;
    }
    PlayFabController::PFC->SendPlayerEvent(name, *body);
}

} // namespace game
