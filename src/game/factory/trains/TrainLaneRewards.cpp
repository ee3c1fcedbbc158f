#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/FactoryTables.h"
#include "game/factory/trains/TrainController.h"
#include "game/factory/trains/TrainFormulas.h"
#include "game/factory/trains/TrainLane.h"
#include "game/factory/trains/TrainRewardClaim.h"
#include "game/factory/trains/TrainTables.h"
#include "game/rewards/LootChest.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/CashDisplay.h"
#include "game/shell/DiamondDisplay.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {

using FactoryCommon::Save;

void TrainLane::PickReward() {
    const auto* band = FindBand(TrainRewardsOf(TableID()).TrainRewardTables, Save().PlayerLevel);
    if (!band) {
        throw std::runtime_error(fmt::format("Train {} has no rewards for this level", ID));
    }
    engine::Random& random = engine::World::Current().random;
    Destination =
        band->Destinations.at(random.Range(0, static_cast<int>(band->Destinations.size())));
    const TrainTableInfo* row = TrainFormulas::PickReward(band->RewardTable, random);
    RewardID = row ? row->ID : -1;
    RewardQuantity = row ? random.Range(row->MinQuantity, row->MaxQuantity) : 0;
    SavePlayfabTrainData();
}

void TrainLane::SetRequirementAndReward() {
    PickReward();
    const auto* band = FindBand(trainShippingItems->Tables, Save().PlayerLevel);
    if (!band || band->Table.empty()) {
        throw std::runtime_error("The trains have no goods to ask for at this level");
    }
    const auto load =
        TrainFormulas::PickLoad(band->Table, doorsPerTrain, engine::World::Current().random);
    for (size_t index = 0; index < Doors.size(); ++index) {
        Doors[index]->SetRequiredGoods({load[index], false});
    }
    const auto* factor = FindRow(trainSettings->TrainEventPointsMultipliers,
                                 &TrainEventPointMultiplier::ID, TableID());
    EventPoints = TrainFormulas::LoadPoints(*factoryGoods, load, factor ? factor->Multiplier : 1);
    ShowOrder();
}

void TrainLane::ShowOrder() {
    screens.TrainReadyDescription.SetText(Destination->Name);
    screens.TrainReadyTimeTxt.SetText(FactoryCommon::DurationText(TripSeconds(), false));
    screens.offeredReward.SetReward(RewardID, RewardQuantity);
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
    if (!type) {
        gateway.SendErrorToDiscord(fmt::format("Reward ID is not supported:{}", RewardID),
                                   "Trains");
        CompleteShipment();
    } else if (!IsChestReward(RewardID)) {
        CloudReward(*type);
    } else {
        gateway.Log(LogPriority::Low, "Chest type:" + type->PlayfabItemName);
        // Stored as a bought chest is, so that a restart keeps it once its tile is gone.
        engine::Find<LootChest>()->SpawnCloudChest(type->PlayfabItemName,
                                                   {.freeChest = true, .FromCarousel = true});
        if (RewardQuantity <= 1) {
            CompleteShipment();
            return;
        }
        // A chest beyond the number of tiles moves up into the one just emptied.
        tile.SetActive(--RewardQuantity >= rewardTilesPerTrain);
        SavePlayfabTrainData();
        WriteIfDue();
        OnCTANumberChanged.Raise();
    }
}

/// The tile stays until the server has granted the reward.
void TrainLane::CloudReward(const TrainRewardType& type) {
    IsCollecting = true;
    // The same for every try at this shipment, also after a restart, so it is granted once.
    const std::string receiptId =
        fmt::format("train{}-{}-{}-{}", ID, ShipmentsCollected, RewardID, RewardQuantity);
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
            TrainController::Report(error, LogPriority::Critial);
        });
}

void TrainLane::OnRewardGranted() {
    auto& gateway = *PlayFabController::PFC;
    gateway.Log(LogPriority::Low, "Successfully collected reward.");
    gateway.GetPlayerInventory();
    AudioPlayer::CollectAllFX();
    if (RewardID == cashRewardId) {
        // Not through the display's queue, which would have the server grant it again.
        engine::Find<CashDisplay>()->AddCash(RewardQuantity, "TrainReward", false);
        Save().CashCollected += RewardQuantity;
    } else if (RewardID == diamondRewardId) {
        engine::Find<DiamondDisplay>()->AddDiamonds(RewardQuantity, "TrainReward");
    }
    CompleteShipment();
}

void TrainLane::CompleteShipment() {
    TrainController& depot = *TrainController::Controller;
    ++ShipmentsCollected;
    depot.CheckTotalShipment();
    ++Save().ShipmentsCollected;
    depot.QueueToSendTrainEventProgress(
        {ID, TrainEventProgress::Collected, static_cast<float>(std::exchange(EventPoints, 0))});
    SetReturningInfo();
    SetStatus(TrainStatus::Returning);
    // At once: a restart must not offer the reward again, and the server counts stored shipments.
    WriteIfDue();
}

void TrainLane::SendLoadEvent(const std::string& name, std::string_view occasion) const {
    auto body = LoadEventBody(Save().PlayerLevel, ID, RewardID, RewardQuantity, occasion);
    if (!body) {
        return;
    }
    for (size_t index = 0; index < Doors.size(); ++index) {
        const auto& [goodsId, quantity] = Doors[index]->RequiredGoods->Goods;
        const std::string key = fmt::format("Requirement{}", index + 1);
        const FactoryGoods* goods = factoryGoods->Find(goodsId);
        (*body)[key] = goods ? goods->Name : std::to_string(goodsId);
        (*body)[key + "Quantity"] = quantity;
    }
    PlayFabController::PFC->SendPlayerEvent(name, *body);
}

} // namespace game
