#pragma once

#include "engine/ui/Widgets.h"
#include "game/event/features/trains/EventTrainRecords.h"

namespace game {
struct EventBuilding;
}

namespace game::MGNEvent {

/// What the building's first line makes in a second, at its present units and speed: the measure
/// of what a door asks for.
double FirstLinePerSecond(const EventBuilding& building);

/// One wagon's door of an event train. It asks for an amount of the event's resource A, B or C,
/// in proportion to what the building's first line makes, and takes it from the event's wallet.
class TrainDoor : public engine::Node {
public:
    /// `type` 1 to 3 is the resource, and so the building.
    TrainDoor(int id, int type);

    const int ID;
    const int Type;

    /// A new requirement, drawn from the band's multiplier for this door's type.
    void SetRequiredResource(const EventTrainRequirementMultiplier& multiplier);
    /// A saved one.
    void SetRequiredResource(const EventTrainRequirement& saved);
    std::optional<EventTrainRequirement> RequiredResource;
    bool IsLoaded() const { return RequiredResource && RequiredResource->IsLoaded; }
    /// A positive amount that has been loaded: a door of no amount holds the train back.
    bool IsFull() const { return IsLoaded() && RequiredResource->Amount > 0; }
    bool ReadyToLoad = false;

    engine::Event Loaded;
    engine::Event ReadinessChanged;

    ui::Image& TrainDoorClosed = Add<ui::Image>("TrainDoorClosed", "trains/wagon");

private:
    void ProcessRequiredResource();
    void SetBtn();
    void OnLoadResource();
    double TargetResourceAmount() const;

    /// The wallet is there only once the scene has been built.
    bool isFollowing = false;

    engine::Node& RequiredGoodUIRoot = Add("RequiredGoodUIRoot");
    ui::Image& GoodsIcon = RequiredGoodUIRoot.Add<ui::Image>("GoodsIcon");
    ui::Text& GoodsQuantityTxt = RequiredGoodUIRoot.Add<ui::Text>("GoodsQuantityTxt");
    ui::Button& LoadBtn = RequiredGoodUIRoot.Add<ui::Button>("LoadBtn");
};

} // namespace game::MGNEvent
