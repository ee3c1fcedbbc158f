/*
 * Sets, shows and settles what one wagon's door asks for. Both ways of setting a requirement store
 * it and then pass through ProcessRequiredResource, which shows either the closed wagon or the
 * order with its load button. From then on wallet changes refresh the button, until a click takes
 * the amount and raises Loaded. The button and load steps read RequiredResource, so a requirement
 * has to be set before them.
 */
#include "game/event/features/trains/EventTrainDoor.h"

#include "engine/World.h"
#include "game/core/MoneyFormat.h"
#include "game/core/ResourceRef.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/factory/FactoryCommon.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

namespace game::MGNEvent {
namespace {

// Types count from 1, so type 1 is index 0; a type outside the range gives null, which callers
// must handle.
const EventBuilding* BuildingOf(int type) {
    return type >= 1 && type <= EventBuilding::count
               ? &EventBuildings().at(static_cast<size_t>(type - 1))
               : nullptr;
}

EventInventory& Wallet() {
    return *EventGameHandler::eGameHandler->eInventory;
}

} // namespace

double FirstLinePerSecond(const EventBuilding& building) {
    for (EventBusiness* line : EventGameHandler::eGameHandler->eBusinessHandler->Lines()) {
        if (line->building.index == building.index) {
            // Speed is the divisor: 10 units at speed 4 make 2.5 a second. A speed of zero gives 0
            // instead of a division by zero.
            const float speed = line->GetSpeed();
            return speed > 0 ? line->GetProduction(false) / static_cast<double>(speed) : 0;
        }
    }
    return 0;
}

TrainDoor::TrainDoor(int id, int type) : ID(id), Type(type) {
    LoadBtn.Clicked.Subscribe(this, &TrainDoor::OnLoadResource);
}

void TrainDoor::SetRequiredResource(const EventTrainRequirementMultiplier& multiplier) {
    const EventBuilding* building = BuildingOf(multiplier.Type);
    // A rate of 2.5 and a drawn factor of 60 ask for 150. For a type without a building the rate
    // is 1, so the factor itself is the amount.
    const double perSecond = building ? FirstLinePerSecond(*building) : 1;
    const float factor = engine::World::Current().random.Range(multiplier.Min, multiplier.Max);
    RequiredResource = EventTrainRequirement{multiplier.Type, perSecond * factor, false};
    ProcessRequiredResource();
}

void TrainDoor::SetRequiredResource(const EventTrainRequirement& saved) {
    RequiredResource = saved;
    ProcessRequiredResource();
}

void TrainDoor::ProcessRequiredResource() {
    // Requirements are set again for each new order, so the flag keeps the door from subscribing
    // twice.
    if (!isFollowing) {
        isFollowing = true;
        Wallet().ResourceBalanceChanged.Subscribe(this, [this] {
            if (!IsLoaded()) {
                SetBtn();
            }
        });
    }
    TrainDoorClosed.SetActive(IsLoaded());
    RequiredGoodUIRoot.SetActive(!IsLoaded());
    ReadyToLoad = false;
    if (!IsLoaded()) {
        const EventBuilding* building = BuildingOf(RequiredResource->Type);
        GoodsQuantityTxt.SetText("x" + MoneyFormat::FormatNumber(RequiredResource->Amount));
        const ResourceInfo* resource = building ? ResourceRef::FindBusinessResourceInfo(
                                                      "EventResource" + std::string(building->type))
                                                : nullptr;
        GoodsIcon.SetSprite(resource ? resource->Icon : "");
        SetBtn();
    }
    // A loaded door skips SetBtn, so this is what makes the lane recount after a load.
    ReadinessChanged.Raise();
}

double TrainDoor::TargetResourceAmount() const {
    const EventBuilding* building = BuildingOf(RequiredResource->Type);
    return building ? Wallet().Resource(*building) : 0;
}

void TrainDoor::SetBtn() {
    ReadyToLoad = TargetResourceAmount() >= RequiredResource->Amount;
    LoadBtn.SetText(ReadyToLoad ? "" : "<color=red>" + platform::Translate("LOAD") + "</color>");
    LoadBtn.SetTrait("ready", engine::Trait(ReadyToLoad));
    FactoryCommon::SetAffordable(LoadBtn, ReadyToLoad);
    ReadinessChanged.Raise();
}

void TrainDoor::OnLoadResource() {
    const EventBuilding* building = BuildingOf(RequiredResource->Type);
    if (IsLoaded() || !building || TargetResourceAmount() < RequiredResource->Amount) {
        return;
    }
    // Marked before paying, so that a balance change raised by the payment finds the door loaded
    // and leaves its button alone.
    RequiredResource->IsLoaded = true;
    Wallet().AddResource(*building, -RequiredResource->Amount);
    AudioPlayer::ConstructionFX();
    ProcessRequiredResource();
    // Raised last, because the lane answers by checking whether all doors are full.
    Loaded.Raise();
}

} // namespace game::MGNEvent
