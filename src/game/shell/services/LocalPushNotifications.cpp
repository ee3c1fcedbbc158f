/*
 * Schedules notices when the app loses focus and clears them when the player is back. On leaving,
 * the host gathers the running timers into one `LeavingState`, `PlanNotices` turns it into
 * notices, and these go to the device. On start or regained focus, the latest notice already due
 * is held by a routine until the main screen is free and then posted as a banner; opening that
 * leads to a page chosen by its channel.
 */
#include "game/shell/services/LocalPushNotifications.h"

#include <fmt/format.h>

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/event/core/EventController.h"
#include "game/exportevent/ExportEvent.h"
#include "game/factory/Factory.h"
#include "game/factory/lanes/FactoryLane.h"
#include "game/factory/trains/TrainController.h"
#include "game/factory/trains/TrainLane.h"
#include "game/production/BusinessCanvasController.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/VrdResearch.h"
#include "game/rewards/FreeChests.h"
#include "game/shell/UIHandler.h"
#include "game/shell/services/DeviceBanner.h"
#include "game/shell/services/NoticePlan.h"
#include "game/shop/PawnShop.h"
#include "game/shop/carousel/CarouselHandler.h"
#include "platform/Localization.h"
#include "platform/Services.h"

namespace game {
namespace {

// Below this level the race is neither gathered nor reported as missing.
constexpr int exportRaceLevel = 7;

// The first string of each entry is the id that the planned notices carry and that
// `OnNoticeOpened` compares, so a changed id must be changed there too.
const platform::NotificationChannel channels[] = {
    {"channel_general", "General Notifications", "Notifications for general news and events."},
    {"channel_chests", "Free Chests", "Notifications for free Chests."},
    {"channel_trains", "Train Rewards", "Notifications for when a train reward is waiting."},
    {"channel_factory", "Factory completions",
     "Notifications for when a factory production completed."},
    {"channel_research", "Research completions", "Notifications for when a research completed."},
    {"channel_live_events", "Live Events", "Notifications for when live events."},
};

// Gives 0 when the player has no such investment, which the plan treats as a cycle that has just
// begun.
double CardIndustryProgress() {
    const auto& states = GlobalVariables::InvestmentStates();
    const auto found =
        std::ranges::find(states, "Upgrade Card Industry", &MagnorClasses::InvestmentState::Name);
    return found == states.end() ? 0 : found->CurrentProgress;
}

LeavingState Gather() {
    const MagnorClasses::PlayerSave& save = *GameHandler::GH->PlayerSave;
    const FreeChests& chests = *engine::Find<FreeChests>();
    LeavingState state{.localNow = engine::DeviceLocalNow(),
                       .playerLevel = save.PlayerLevel,
                       .hasPass = PlayFabController::PFC->divozodIdorIsActive,
                       .chestsReady = chests.chestsReady,
                       .productionBoost = save.ProductionBoostTimeLeft,
                       .carouselRefresh = engine::Find<CarouselHandler>()->TimeTillRefresh()};
    // Times already reached become zero or negative and stay in the list. The `upper_bound` below
    // takes the first one above zero, which needs `FreeChestTimes` in ascending order: from -50,
    // 3600 and 10800 it picks 3600. With none above zero, `timeTillNextChest` stays 0.
    for (const engine::DateTime time : save.FreeChestTimes) {
        state.freeChestTimes.push_back((time - engine::DeviceUtcNow()).TotalSeconds());
    }
    // Not the shop's countdown, which stands at zero while a chest waits.
    if (const auto next = std::ranges::upper_bound(state.freeChestTimes, 0.0);
        next != state.freeChestTimes.end()) {
        state.timeTillNextChest = *next;
    }
    // Any other value, or none, leaves the progress empty, and then no notice is planned for it.
    if (save.RuntimeVariables.value_or("CardIndustryNotification", "") == "true") {
        state.cardIndustryProgress = CardIndustryProgress();
    }
    for (const TrainLane* lane : TrainController::Controller->Trains) {
        // Lanes with no shipment, or with one that has no time remaining set, are left out.
        if (const auto shipped = lane->GetShippedTime(); shipped && shipped->TimeRemaining) {
            state.trains.push_back({shipped->Destination.Name, *shipped->TimeRemaining});
        }
    }
    for (const FactoryLane* lane : Factory::FactoryPage->ProductionLanes) {
        if (const auto left = lane->GetRemainingTime()) {
            state.factoryLanes.push_back(*left);
        }
    }
    if (const VrdResearch* research = ResearchController::Controller->CurrentResearching;
        research && research->RemainingTime) {
        state.research = {platform::Translate(research->Info.Name), *research->RemainingTime};
    }
    if (const auto race = engine::Find<ExportEvent>();
        race && race->currentEvent && save.PlayerLevel >= exportRaceLevel) {
        state.exportRace = {race->eventIsActive, race->timeRemaining};
    }
    state.liveEvent = EventController::Notice(state.playerLevel);
    return state;
}

/// The race's notice is the one whose absence is reported: from level 7 there is always a race
/// running or coming.
void ReportMissingRaceNotice(const LeavingState& state,
                             const std::vector<platform::Notice>& notices) {
    // The notices carry translated titles, so the terms are translated here before they are
    // compared. A new race title in the plan must join this list, or its notice would be reported
    // as missing.
    if (state.playerLevel < exportRaceLevel ||
        std::ranges::any_of(notices, [](const platform::Notice& notice) {
            return std::ranges::any_of(
                std::array{"Notice Race Ending Title", "Notice Race Ended Title",
                           "Notice Race Starting Title"},
                [&](const char* title) { return notice.title == platform::Translate(title); });
        })) {
        return;
    }
    // 1000000000 stands for a time that there is none of.
    constexpr std::int64_t none = 1000000000;
    // The default race only avoids reading an empty optional; each value below checks `exportRace`
    // before it uses the race's seconds.
    const auto race = state.exportRace.value_or(LeavingState::ExportRace{});
    const auto seconds = static_cast<std::int64_t>(race.seconds);
    const std::int64_t ends = state.exportRace && race.running ? seconds : none;
    const std::int64_t warns = ends != none && ends > 7200 ? ends - 7200 : none;
    // A race that starts in 20 seconds is too close for a notice, so it is reported here with
    // starts at -10 and both ends and warn at 1000000000.
    const std::int64_t starts = state.exportRace && !race.running ? seconds - 30 : none;
    PlayFabController::PFC->SendErrorToDiscord(
        fmt::format("Train notification failed: Current event:  {} Times: ends{} warn:{} starts{} "
                    "title:{} msg{}",
                    state.exportRace ? "set" : "none", ends, warns, starts, "", ""),
        "Notifications");
}

} // namespace

// The two flags keep their defaults: the main scene puts notices up and reports a missing race.
LocalPushNotifications::Host LocalPushNotifications::MainGame() {
    return {.gather = Gather};
}

LocalPushNotifications::LocalPushNotifications(Host host)
    : host(std::move(host)), notifications(platform::ThisDevice()) {
    // Done in the constructor, so the channels are registered before `OnApplicationFocus` can
    // schedule a notice that names one.
    for (const platform::NotificationChannel& channel : channels) {
        notifications.RegisterChannel(channel);
    }
}

void LocalPushNotifications::OnApplicationFocus(bool focused) {
    if (focused) {
        engine::Log("Push Notification Deleting Notifications.");
        OnReturn();
    } else {
        // A `Present` still waiting from the last return must end here. Otherwise it would go on
        // to cancel the notices scheduled below and post an outdated one.
        StopAllRoutines();
        PlayFabController::PFC->Log(LogPriority::Low, "Push Notification Setting Notifications.");
        // The plan and the report share this one snapshot, so the reported times are those that
        // were planned with.
        const LeavingState state = host.gather();
        const std::vector<platform::Notice> notices = PlanNotices(state);
        if (host.reportsMissingRace) {
            ReportMissingRaceNotice(state, notices);
        }
        notifications.Schedule(notices);
    }
}

void LocalPushNotifications::OnReturn() {
    const auto due = notifications.LatestDue(engine::DeviceLocalNow());
    // When a notice is to be shown, `Present` does the cancelling later. A host that presents
    // nothing cancels at once, even if one is due.
    if (due && host.presents) {
        StartRoutine(Present(*due));
    } else {
        notifications.CancelAll();
    }
}

// The notice is taken by value because the routine outlives the local `due` in `OnReturn`.
engine::Routine LocalPushNotifications::Present(platform::Notice notice) {
    // A long absence reloads the game; the notice then stays scheduled for the new scene to find.
    // It also waits for the main screen, from which alone its page can be opened.
    do {
        // The wait comes before the test, so even on a free main screen the banner appears after a
        // second at the earliest.
        co_await engine::Seconds{1};
    } while (!GameHandler::GH->loadingComplete || UIHandler::UIH->CurrentOpenWindow != "Main");
    notifications.CancelAll();
    engine::Find<DeviceBanner>()->Post(
        {notice.title, notice.text, [channel = notice.channel] { OnNoticeOpened(channel); }});
}

void LocalPushNotifications::OnNoticeOpened(const std::string& channel) {
    // Checked again because another window may have opened while the banner was queued or on
    // screen. In that case no page is opened over it, but the opening is still reported below.
    const bool onMain = UIHandler::UIH->CurrentOpenWindow == "Main";
    if (onMain && channel == "channel_chests") {
        engine::Find<PawnShop>()->OpenPawnShop(true);
    } else if (onMain && channel == "channel_trains") {
        engine::Find<BusinessCanvasController>()->OnTrainDepotClick();
    }
    PlayFabController::PFC->NotificationOpenedEvent(channel);
}

} // namespace game
