/*
 * Builds a lane's canvases and widgets, shows one canvas at a time and slides the train in and
 * out. The status machine calls Move first and sets the new status while the train is moving, so
 * ShowStatus runs only from the callback at the end of the slide. The text methods fill in their
 * widgets without switching the canvas, so they can be called whichever screen is up.
 */
#include "game/factory/trains/TrainLaneScreens.h"

#include "game/factory/FactoryCommon.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {
namespace {

constexpr float offStage = 560;
constexpr float movingSeconds = 1.6F;

} // namespace

// Members are initialised in the order the header declares them, not the order written here, so
// each canvas must stay declared before the widgets that are added to it.
TrainLaneScreens::TrainLaneScreens(engine::Component& lane)
    : LockedCanvas(lane.Add("LockedCanvas")),
      UnlcokRequirementTxt(LockedCanvas.Add<ui::Text>("UnlcokRequirementTxt")),
      UnlockBtn(LockedCanvas.Add<ui::Button>("UnlockBtn")),
      TrainEnterCanvas(lane.Add("TrainEnterCanvas")), TrainExitCanvas(lane.Add("TrainExitCanvas")),
      TrainReadyCanvas(lane.Add("TrainReadyCanvas")),
      TrainReadyDescription(TrainReadyCanvas.Add<ui::Text>("TrainReadyDescription")),
      TrainReadyTimeTxt(TrainReadyCanvas.Add<ui::Text>("TrainReadyTimeTxt")),
      offeredReward(TrainReadyCanvas.Add<TrainRewardDisplay>("offeredReward")),
      AbandonButton(TrainReadyCanvas.Add<ui::Button>("AbandonButton")),
      TrainSentCanvas(lane.Add("TrainSentCanvas")),
      TrainSentTimeTxt(TrainSentCanvas.Add<ui::Text>("TrainSentTimeTxt")),
      TrainSentMsgTxt(TrainSentCanvas.Add<ui::Text>("TrainSentMsgTxt")),
      TrainReturningCanvas(lane.Add("TrainReturningCanvas")),
      TrainReturningTimeTxt(TrainReturningCanvas.Add<ui::Text>("TrainReturningTimeTxt")),
      TrainReturningInstantBtn(TrainReturningCanvas.Add<ui::Button>("InstantBtn")), lane(lane) {
    for (size_t index = 0; index < rewardTiles.size(); ++index) {
        rewardTiles[index] =
            &TrainSentCanvas.Add<TrainRewardDisplay>(fmt::format("reward{}", index + 1));
    }
    TrainSentTimeTxt.SetSpriteSheet("time");
    TrainReturningTimeTxt.SetSpriteSheet("time");
    UnlockBtn.SetInteractable(false);
    ShowOnly(LockedCanvas);
}

void TrainLaneScreens::ShowOnly(engine::Node& canvas) {
    for (engine::Node* each : {&LockedCanvas, &TrainEnterCanvas, &TrainExitCanvas,
                               &TrainReadyCanvas, &TrainSentCanvas, &TrainReturningCanvas}) {
        // Nodes are compared by address, so passing one that is not in this list hides all six.
        each->SetActive(each == &canvas);
    }
}

void TrainLaneScreens::ShowStatus(TrainStatus status) {
    switch (status) {
    case TrainStatus::Ready:
        ShowOnly(TrainReadyCanvas);
        AbandonButton.SetActive(true);
        break;
    case TrainStatus::Shipped:
    case TrainStatus::ReadyToCollect:
        ShowOnly(TrainSentCanvas);
        break;
    case TrainStatus::Returning:
        ShowOnly(TrainReturningCanvas);
        break;
    // Both Locked and Abandoned end up here.
    default:
        ShowOnly(LockedCanvas);
    }
}

void TrainLaneScreens::Move(bool in, std::function<void()> stopped) {
    engine::Node& train = in ? TrainEnterCanvas : TrainExitCanvas;
    if (in && lane.IsShown()) {
        AudioPlayer::TrainArrivalFX();
    }
    // Set before anything else moves on, because TrainLaneStatus::Set reads it right after Move
    // and leaves the new screen to `stopped` while it is true.
    isMoving = true;
    ShowOnly(train);
    // The offset still holds the end of the last slide, so it is reset: a train enters from -560
    // to 0 and leaves from 0 to 560.
    train.SetOffset({in ? -offStage : 0, 0});
    lane.Animate()
        .Append(engine::MoveTo(train, {in ? 0 : offStage, 0}, movingSeconds,
                               in ? engine::Ease::OutCubic : engine::Ease::InQuad))
        .OnComplete([this, stopped] {
            // Cleared before the callback, so that a move started from `stopped` would not have
            // its own flag wiped.
            isMoving = false;
            stopped();
        });
}

void TrainLaneScreens::ShowJourney(const std::string& destination, bool hasArrived) {
    const std::string place = "<color=#ffd040>" + destination + "</color>";
    // Before arrival the line stays blank until ShowTripLeft writes the countdown into it.
    TrainSentTimeTxt.SetText(hasArrived ? platform::Translate("Depot Arrived", {{"place", place}})
                                        : "");
    TrainSentMsgTxt.SetText(hasArrived
                                ? ScriptLocalization::Reward_ready_to_be_collected()
                                : platform::Translate("Depot Until Arrival", {{"place", place}}));
}

void TrainLaneScreens::ShowTripLeft(int seconds) {
    TrainSentTimeTxt.SetText("<sprite=0><color=#00ff6e>" +
                             FactoryCommon::DurationText(seconds, false) + "</color>");
}

void TrainLaneScreens::ShowReturnLeft(int seconds) {
    TrainReturningTimeTxt.SetText("<sprite=0>" + FactoryCommon::DurationText(seconds, false));
}

void TrainLaneScreens::ShowInstantPrice(int price, int diamonds) {
    // An exact match is enough: a price of 5 is affordable with 5 diamonds and turns red with 4.
    const bool affordable = diamonds >= price;
    const std::string caption = FactoryCommon::PriceCaption(platform::Translate("INSTANT"), price);
    TrainReturningInstantBtn.SetText(affordable ? caption : "<color=red>" + caption + "</color>");
    FactoryCommon::SetAffordable(TrainReturningInstantBtn, affordable);
}

} // namespace game
