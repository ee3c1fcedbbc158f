/*
 * Draws a lane's order and pays out its reward. SetRequirementAndReward picks destination, reward,
 * points and door amounts, and ShowOrder and ShowRewardTiles put them on screen. A click on the
 * arrived train's reward takes one of three paths, for an unknown reward, a chest or a server
 * grant, and each successful one ends in CompleteShipment. That step counts the shipment, reports
 * it and starts the return, so it must run once per arrival.
 */
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/LocalName.h"
#include "game/core/MoneyFormat.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventWorkers.h"
#include "game/event/features/chests/EventChestService.h"
#include "game/event/features/trains/EventTrainController.h"
#include "game/event/features/trains/EventTrainLane.h"
#include "game/factory/FactoryCommon.h"
#include "game/factory/trains/TrainFormulas.h"
#include "game/factory/trains/TrainRewardClaim.h"
#include "game/factory/trains/TrainTables.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game::MGNEvent {
namespace {

constexpr const char* workersIcon = "resources/workers";
constexpr const char* pointsIcon = "icons/star";

EventPlayerSave& Save() {
    return *EventGameHandler::eGameHandler->eventPlayerSave;
}

/// Unlike the main game's tiles, the event's show the bare number.
std::string AmountText(int quantity) {
    // 9999 is shown digit by digit; from 10000 on MoneyFormat takes over.
    constexpr int firstFormatted = 10000;
    return quantity < firstFormatted ? std::to_string(quantity)
                                     : MoneyFormat::FormatNumber(quantity);
}

} // namespace

void TrainLane::SetRequirementAndReward() {
    const EventTrainRewardTable* table = TrainController::Controller->GetTrainRewardTable(ID);
    // Without a usable table the lane keeps the order it had, and nothing is marked for saving.
    if (!table || table->Destinations.empty()) {
        engine::LogError(fmt::format("Event train {} reward table not found", ID));
        return;
    }
    PickReward(*table);
    WorkerReward = table->WorkerReward;
    // Worked out once, when the order is drawn: a base of 100 at player level 7 with 5 points per
    // level gives 135.
    Points = TrainController::Controller->BasePoints(ID) +
             Save().PlayerLevel * TrainController::Controller->PointsPerLevel();
    for (TrainDoor* door : Doors) {
        // Doors of the same type share a row, but each draws its own factor from it, so train 1's
        // three doors can ask for different amounts of one resource.
        const auto* multiplier = FindRow(table->RequirementMultipliers,
                                         &EventTrainRequirementMultiplier::Type, door->Type);
        if (multiplier) {
            door->SetRequiredResource(*multiplier);
        } else {
            // An amount of 0 never counts as full, so a type without a row keeps this train in the
            // station.
            door->SetRequiredResource(EventTrainRequirement{door->Type, 0, false});
        }
    }
    ShowOrder();
    SavePlayfabTrainData();
}

void TrainLane::PickReward(const EventTrainRewardTable& table) {
    engine::Random& random = engine::World::Current().random;
    Destination =
        table.Destinations.at(random.Range(0, static_cast<int>(table.Destinations.size())));
    const TrainTableInfo* row = TrainFormulas::PickReward(table.RewardTable, random);
    // -1 with a quantity of 0 stands for no reward, when the table yields no row.
    RewardID = row ? row->ID : -1;
    RewardQuantity = row ? random.Range(row->MinQuantity, row->MaxQuantity) : 0;
}

void TrainLane::ShowOrder() {
    // A building upgrade can also call this, to show the trip time at the new speed, so a lane
    // without a destination is passed over.
    if (!Destination) {
        return;
    }
    screens.TrainReadyDescription.SetText(Destination->Name);
    screens.TrainReadyTimeTxt.SetText(FactoryCommon::DurationText(TripSeconds(), false));
    SetTile(screens.offeredReward);
}

void TrainLane::SetTile(TrainRewardDisplay& tile) const {
    const TrainRewardType* type = FindTrainRewardType(RewardID);
    tile.Show(FactoryCommon::IconOf(RewardID), AmountText(RewardQuantity),
              type ? LocalName(type->Name) : "");
}

void TrainLane::ShowRewardTiles() {
    const bool hasArrived = status == TrainStatus::ReadyToCollect;
    SetTile(*screens.rewardTiles[0]);
    // Checking IsCollecting keeps a redraw during a pending claim from making the tile clickable
    // again.
    screens.rewardTiles[0]->SetInteractable(hasArrived && !IsCollecting);
    for (const auto& [tile, icon, amount, name] :
         {std::tuple{screens.rewardTiles[1], workersIcon, WorkerReward, "Workers"},
          std::tuple{screens.rewardTiles[2], pointsIcon, Points, "Event Points"}}) {
        tile->Show(icon, std::to_string(amount), platform::Translate(name));
    }
    for (TrainRewardDisplay* tile : screens.rewardTiles) {
        tile->SetActive(true);
    }
    screens.ShowJourney(Destination ? Destination->Name : std::string(), hasArrived);
}

/// The shipment counts only once the reward is granted, so a refused or lost grant leaves the
/// tile to be tapped again; the receipt makes a repeated grant give nothing more.
void TrainLane::OnCollectionClick() {
    if (IsCollecting || status != TrainStatus::ReadyToCollect) {
        return;
    }
    const TrainRewardType* type = FindTrainRewardType(RewardID);
    if (!type) {
        // The train must not wait for ever for a reward that nothing can give.
        PlayFabController::PFC->SendErrorToDiscord(
            fmt::format("Reward ID is not supported:{}", RewardID), "Trains");
        CompleteShipment();
        return;
    }
    // A chest needs no answer from the server here, so the shipment completes within the click and
    // IsCollecting is not used.
    if (IsChestReward(RewardID)) {
        engine::Log("Chest type:" + type->PlayfabItemName);
        // The chest service keeps it in the event save until its contents are credited.
        GrantEventChest(type->PlayfabItemName, {.levelComplete = true});
        CompleteShipment();
        return;
    }
    // Pending changes go out before the claim, since the receipt is built from ShipmentsCollected;
    // a lane restored from an older document could otherwise claim under a different count.
    WriteIfDue();
    CloudReward(*type);
}

void TrainLane::CloudReward(const TrainRewardType& type) {
    IsCollecting = true;
    screens.rewardTiles[0]->SetInteractable(false);
    // Event instance 12, train 2 and 5 shipments so far give "event12-train2-5". The count rises
    // only in CompleteShipment, so a retry sends the same receipt and the next shipment a new one.
    const std::string receiptId =
        fmt::format("event{}-train{}-{}", Save().CurrentEventInstanceId, ID, ShipmentsCollected);
    ClaimTrainReward(
        this, type.PlayfabItemName, RewardQuantity, receiptId,
        [this](bool granted) {
            // Cleared on either outcome and on an error, or the lane would refuse every later
            // click. After a grant the tile stays disabled, as the train is about to return.
            IsCollecting = false;
            if (granted) {
                OnRewardGranted();
            } else {
                screens.rewardTiles[0]->SetInteractable(true);
            }
        },
        [this](const platform::BackendError& error) {
            IsCollecting = false;
            TrainController::Report(error);
            screens.rewardTiles[0]->SetInteractable(true);
        });
}

void TrainLane::OnRewardGranted() {
    EventInventory& wallet = *EventGameHandler::eGameHandler->eInventory;
    AudioPlayer::CollectAllFX();
    // Cash is added to the event's wallet here; for other rewards this method only refreshes the
    // inventory.
    if (RewardID == cashRewardId) {
        wallet.AddCash(RewardQuantity);
    }
    wallet.RefreshInventory();
    CompleteShipment();
}

void TrainLane::CompleteShipment() {
    TrainController& depot = *TrainController::Controller;
    ++ShipmentsCollected;
    Save().ShipmentsCollected += 1;
    // The exchange credits the workers and leaves 0 behind, so the same reward cannot be added
    // twice; the points below are handled in the same way.
    Save().ShipmentsWorkers += std::exchange(WorkerReward, 0);
    depot.QueueToSendTrainEventProgress(
        {ID, TrainEventProgress::Collected, static_cast<float>(std::exchange(Points, 0))});
    // Runs after the lane's own count has gone up, so the recount includes this shipment.
    depot.CheckTotalShipment();
    // Comes before the status change, so that price, time and button are set when listeners hear
    // of the return.
    SetReturningInfo();
    SetStatus(TrainStatus::Returning);
    SavePlayfabTrainData();
    // The counters and the shipments' workers are the event save's, which a quest may read.
    EventGameHandler::eGameHandler->eWorkers->SetWPS();
    EventGameHandler::eGameHandler->SetUserEventData("TrainShipment");
}

void TrainLane::SendLoadEvent(const std::string& name, std::string_view occasion) const {
    auto body = LoadEventBody(Save().PlayerLevel, ID, RewardID, RewardQuantity, occasion);
    if (!body) {
        return;
    }
    // The keys use the door's ID and not its type: train 1's doors are all of type 1 and would
    // overwrite one another. Doors that ask for nothing are left out.
    for (const TrainDoor* door : Doors) {
        if (door->RequiredResource && door->RequiredResource->Amount > 0) {
            (*body)[fmt::format("Type({})_Requirement_Quantity", door->ID)] =
                door->RequiredResource->Amount;
        }
    }
    PlayFabController::PFC->SendPlayerEvent(name, *body);
}

} // namespace game::MGNEvent
