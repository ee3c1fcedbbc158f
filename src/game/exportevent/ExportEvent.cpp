/*
 * Runs the export race's entry in the bottom bar, its countdown and the handover from one race to
 * the next. Start waits for the clock's time, finds the running or next race with it, and only
 * then lets Update count. Each frame Update lowers the time left by the frame's length; at zero
 * RunCountdown raises the end and flags it, and RunEndedState shows the processing state and asks
 * for the race to be settled. Trains sent or collected only set a flag, which Update turns into a
 * delayed refresh. The flags and timers shared by these methods make the order of the steps in
 * Update matter.
 */
#include "game/exportevent/ExportEvent.h"

#include "engine/World.h"
#include "game/core/Formatting.h"
#include "game/core/GameHandler.h"
#include "game/event/core/EventController.h"
#include "game/factory/trains/TrainController.h"
#include "game/factory/trains/TrainLane.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/shell/BottomBarController.h"
#include "platform/Localization.h"

namespace game {
namespace {

using namespace ExportEventRecords;

/// The entry opens with the depot.
constexpr int eventLevel = 7;
constexpr float refreshDelay = 5;
constexpr float processingDelay = 5;
// Below one hour the countdown also shows seconds.
constexpr double secondsShownBelow = 3600;

std::optional<engine::DateTime> ParseDate(const std::string& text) {
    return engine::DateTime::Parse(text);
}

/// A race calendar that does not read costs the races, which then are not offered, never the
/// main game's loading.
[[maybe_unused]] const bool spared = [] {
    Document::Spare({trainEvents.Key(), seasonalExports.Key()});
    return true;
}();

} // namespace

// Members are initialised in the order of their declaration, not of this list, so the button has
// to be declared before the two texts that are added to it.
ExportEvent::ExportEvent(BottomBarController& bar)
    : bar(bar), trainEventActiveButton(bar.Add<ui::Button>("trainEventActiveButton")),
      trainEventTimeText(trainEventActiveButton.Add<ui::Text>("trainEventTimeText")),
      claimButton(trainEventActiveButton.Add<ui::Text>("claimButton", "!")),
      trainEventLocked(bar.Add<ui::Text>("trainEventLocked", std::to_string(eventLevel))) {
    trainEventActiveButton.SetActive(false);
    claimButton.SetActive(false);
    trainEventActiveButton.Clicked.Subscribe(this, &ExportEvent::OnOpenTrainEvent);
    mainTrainEventWindow.AddCloseButton([this] { CloseTrainEvent(); });
    coinsButton.Clicked.Subscribe(this, [this] {
        eventNotStartedText.SetActive(!eventIsActive);
        coinsPopup.SetEnabled(true);
    });
    coinsPopup.AddCloseButton([this] { coinsPopup.SetEnabled(false); });
    seasonalButton.Clicked.Subscribe(this, &ExportEvent::OpenSeasonalLeaderboard);
    // Closing also destroys what was put into the panel, so its contents do not outlive the popup.
    rewardsPopup.AddCloseButton([this] {
        rewardsPopup.SetEnabled(false);
        rewardsPanel.DestroyChildren();
    });
    rewardClaimWindow.AddCloseButton([this] { rewardClaimWindow.SetEnabled(false); });
    claimRewardsButton.Clicked.Subscribe(this, &ExportEvent::OnClaimRewards);
    grantedWindow.AddCloseButton([this] { CloseGranted(); });
    seasonalWindow.AddCloseButton([this] { CloseSeasonalLeaderboard(); });
    seasonalRewardClaimWindow.AddCloseButton([this] { CloseSeasonalClaim(); });
    seasonalRewardClaimWindow.SetTrait("collectable", engine::Trait(true));
    eventNotStartedText.SetText(platform::Translate(
        "Event not started! No coins will be earned by completing shipments right now."));
    claimLoading.SetActive(false);
}

void ExportEvent::Start() {
    if (const auto depot = TrainController::Controller) {
        // Trains can come in quick succession, so these handlers only mark the data as stale and
        // leave the request to Update.
        depot->reports.OnTrainSent.Subscribe(this, [this](int) { refreshData = true; });
        depot->reports.OnTrainRewardCollected.Subscribe(this, [this](int) { refreshData = true; });
    }
    ShowEntry();
    // Time spent away is not part of any frame, so it is taken off both countdowns here. With 600
    // seconds left, 900 away give -300, and the next Update treats the race as over.
    GameHandler::GH->TimeAwayPassed.Subscribe(this, [this](double seconds) {
        timeRemaining -= seconds;
        seasonalTimeLeft -= seconds;
    });
    const auto showLanePoints = [this] {
        if (const auto depot = TrainController::Controller) {
            for (TrainLane* lane : depot->Trains) {
                lane->ShowEventPoints(eventIsActive);
            }
        }
    };
    // One handler serves both events because it reads eventIsActive; the flag must therefore be
    // changed before either event is raised.
    ExportEventStarted.Subscribe(this, showLanePoints);
    ExportEventEnded.Subscribe(this, showLanePoints);
    LevelComplete::OnLevelUp.Subscribe(this, [this] {
        ShowEntry();
        GetTrainEventData(false);
    });
    // The race is looked up first, as it sets the time left. The initialLoad flag falls only after
    // that, because Update would otherwise count with a time that was never set and could take it
    // for a race that ended.
    clock.Insist(this, [this](engine::DateTime now) {
        FindCurrentEvent(now);
        GetTrainEventData(false);
        CheckForRewardsToClaim();
        ReadRaceResults();
        InitializeSeasonalLeaderboard(now);
        initialLoad = false;
        ProcessCompletedTrainEvents();
    });
}

bool ExportEvent::IsOpenToPlayer() const {
    return GameHandler::GH->PlayerSave->PlayerLevel >= eventLevel;
}

// At level 1 neither sign shows, at levels 2 to 6 the lock does, and from level 7 the button does,
// provided there is a race or an unclaimed reward.
void ExportEvent::ShowEntry() {
    const int level = GameHandler::GH->PlayerSave->PlayerLevel;
    trainEventActiveButton.SetActive(IsOpenToPlayer() && (currentEvent || unclaimedRewards));
    trainEventLocked.SetActive(level > 1 && level < eventLevel);
}

/// The bar has one place for an event: a running live event takes it, then a running race, then
/// whichever starts first, a tie going to the live event. A race's result waiting to be claimed
/// keeps the place too, as nothing else offers the claim.
bool ExportEvent::TakesTheBarsPlace() const {
    const auto& live = EventController::Instace;
    if (unclaimedRewards || !live || !live->CurrentEvent || live->isFinished) {
        return true;
    }
    if (live->hasStarted) {
        return false;
    }
    // The comparison is strict, which gives the tie to the live event: with 1000 seconds left on
    // both sides the result is false.
    return eventIsActive || (waitingForNextEvent && timeRemaining < live->timeLeft);
}

// The first entry that is running or still to come wins and ends the loop, so the calendar has to
// list its races by start time. With races on days 1 to 5, 8 to 12 and 15 to 19, day 6 picks the
// second as waiting and day 9 picks it as active.
void ExportEvent::FindCurrentEvent(engine::DateTime now) {
    currentEventRetrieved = false;
    const TrainEvents& events = *trainEvents;
    for (const EventObject& event : events.ExportEvents) {
        const auto start = ParseDate(event.EventStart);
        const auto end = ParseDate(event.EventEnd);
        // An entry with an unreadable date is passed over, so it does not keep the later races
        // from being found.
        if (!start || !end) {
            continue;
        }
        if (now < *end && now > *start) {
            currentEvent = event;
            timeRemaining = (*end - now).TotalSeconds();
            waitingForNextEvent = false;
            // Set before the event is raised, as the lane handler reads it.
            eventIsActive = true;
            ExportEventStarted.Raise();
            break;
        }
        if (now < *start) {
            currentEvent = event;
            timeRemaining = (*start - now).TotalSeconds();
            waitingForNextEvent = true;
            break;
        }
    }
    if (currentEvent) {
        trainEventNextOrActive = true;
        EventNumber = currentEvent->EventNumber;
        StartDate = ParseDate(currentEvent->EventStart).value_or(engine::DateTime{});
        EndDate = ParseDate(currentEvent->EventEnd).value_or(engine::DateTime{});
        Ranks = events.Ranks;
        BuildRanks();
        trainEventActiveButton.SetInteractable(true);
    }
    ShowEntry();
    // This says that the search has finished, not that it found a race.
    currentEventRetrieved = true;
}

// Only one search runs at a time; calls made meanwhile are dropped.
void ExportEvent::SearchOnServerTime() {
    if (searching) {
        return;
    }
    searching = true;
    clock.Fetch(
        this,
        [this](engine::DateTime now) {
            searching = false;
            // The flag is cleared on success, or after the last failed try. A failure with tries
            // left keeps it set, so no second search starts beside the one still retrying.
            FindCurrentEvent(now);
        },
        [this](const std::string&, bool wasLastTry) { searching = !wasLastTry && searching; });
}

void ExportEvent::Update() {
    const float deltaTime = engine::DeltaTime();
    static const std::string barTrait = "exportEventShown";
    // The trait is written only when the answer differs from the one of the last frame.
    if (const bool inPlace = TakesTheBarsPlace();
        std::exchange(shownInBarsPlace, inPlace) != inPlace) {
        bar.SetTrait(barTrait, engine::Trait(inPlace));
    }
    if (!initialLoad && trainEventNextOrActive) {
        RunCountdown(deltaTime);
    }
    // The timer runs only while a refresh is due, and further trains do not restart it. Trains
    // sent at 0 and 3 seconds thus share one request, made just after 5.
    if (refreshData) {
        refreshDataTimer += deltaTime;
        if (refreshDataTimer > refreshDelay) {
            refreshData = false;
            refreshDataTimer = 0;
            GetTrainEventData(true);
        }
    }
    // Follows the countdown, so an end flagged there is handled in the same frame.
    if (eventEndedLive) {
        RunEndedState(deltaTime);
    }
    // Must stay after the ended state, which disables the button; a waiting reward has to remain
    // within reach.
    if (unclaimedRewards) {
        ShowEntry();
        trainEventActiveButton.SetInteractable(true);
    }
    // Once the panel has no drops left, the claim closes by itself.
    if (largeDropsShown && seasonalDropsPanel.ChildCount() == 0) {
        CloseSeasonalClaim();
    }
}

void ExportEvent::RunCountdown(float deltaTime) {
    if (timeRemaining > 0) {
        timeRemaining -= deltaTime;
        const bool withSeconds = timeRemaining < secondsShownBelow;
        // The last frame can take the time below zero, so the shown value is held at zero.
        const auto shownTime = static_cast<float>(std::max(timeRemaining, 0.0));
        // The text is made only when what it is made from changed, once a second.
        const TimeLeftKey key = TimeLeftKeyOf(shownTime, withSeconds);
        const bool keyChanged = std::exchange(timeLeftKey, key) != key;
        if (keyChanged || waitingForNextEvent != shownWaiting) {
            // When only the waiting flag changed, the old time text is reused and just the
            // sentence around it is made anew.
            std::string left =
                keyChanged ? FormatTimeLeftText(shownTime, withSeconds) : shownTimeLeft;
            if (left != shownTimeLeft || waitingForNextEvent != shownWaiting) {
                timeRemainingText.SetText(platform::Translate(
                    waitingForNextEvent ? "ExportStartsIn" : "ExportTimeLeft", {{"time", left}}));
                timeRemainingText.SetTrait("waiting", engine::Trait(waitingForNextEvent));
                trainEventTimeText.SetText(left);
                shownTimeLeft = std::move(left);
                shownWaiting = waitingForNextEvent;
            }
        }
    } else {
        // The guard makes the end event fire once for a race, though this branch runs again each
        // frame while no time is left. A race that was only waiting raises nothing.
        if (eventIsActive) {
            eventIsActive = false;
            ExportEventEnded.Raise();
        }
        eventEndedLive = true;
        eventEndedLiveTimerActive = true;
    }
    if (thisSeasonalData && seasonalTimeLeft > 0) {
        seasonalTimeLeft -= deltaTime;
        const auto shownTime = static_cast<float>(seasonalTimeLeft);
        const TimeLeftKey key = TimeLeftKeyOf(shownTime, false);
        // An unchanged key leaves the whole method, so work added after this block would be
        // skipped in most frames.
        if (std::exchange(seasonalTimeLeftKey, key) == key) {
            return;
        }
        std::string left = FormatTimeLeftText(shownTime, false);
        if (left != shownSeasonalTimeLeft) {
            seasonalTimeLeftText.SetText(
                platform::Translate("ExportSeasonEndsIn", {{"time", left}}));
            shownSeasonalTimeLeft = std::move(left);
        }
    }
}

/// The race is over, or the next one due to start: the backend is asked to settle it after a few
/// seconds, and the search that follows finds what runs now.
void ExportEvent::RunEndedState(float deltaTime) {
    CloseTrainEvent();
    // The lines below overwrite the countdown's texts, so its memory of what it last showed is
    // cleared. Otherwise the next countdown could take its text for unchanged and leave
    // "processing..." standing.
    shownTimeLeft.clear();
    timeLeftKey.reset();
    timeRemainingText.SetText(
        platform::Translate("ExportTimeLeft", {{"time", FormatTimeLeftText(0, false)}}));
    trainEventActiveButton.SetInteractable(false);
    trainEventTimeText.SetText(platform::Translate("processing..."));
    eventEndedLiveTimer += deltaTime;
    // RunCountdown sets both flags again in each frame without time left, so the request is
    // repeated about every five seconds while the countdown stays at zero.
    if (eventEndedLiveTimer > processingDelay && eventEndedLiveTimerActive) {
        ProcessCompletedTrainEvents();
        eventEndedLiveTimerActive = false;
        // Clearing these makes the test below wait for new data and newly built ranks instead of
        // passing on those of the finished race.
        haveTrainData = false;
        havePlayerData = false;
        unclaimedRewardsSet = false;
        ranksBuilt = false;
        currentEvent.reset();
        eventEndedLiveTimer = 0;
    }
    // Comes after the button was disabled above, so that complete data opens it again within the
    // same call.
    if (havePlayerData && haveTrainData && ranksBuilt) {
        trainEventTimeText.SetText(FormatTimeLeftText(0, false));
        trainEventActiveButton.SetInteractable(true);
    }
    if (loadedToAdvancePrefab) {
        loadedToAdvancePrefab->SetActive(false);
    }
    if (loadedToDevancePrefab) {
        loadedToDevancePrefab->SetActive(false);
    }
    // The flag lasts for one frame; RunCountdown raises it again if there is still no time left.
    eventEndedLive = false;
}

void ExportEvent::CloseTrainEvent() {
    // RunEndedState calls this in each frame it runs, so a window that is already closed is left
    // alone.
    if (mainTrainEventWindow.IsEnabled()) {
        mainTrainEventWindow.SetEnabled(false);
    }
}

} // namespace game
