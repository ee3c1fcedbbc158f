/*
 * Chooses the live event that runs or comes next from the calendar in the title data and counts it
 * down. `InitRoutine` waits in turn for the title data, the server's time and the main game, then
 * `Choose` fills the current schedule, the event and both countdowns. `Update` lowers these by
 * frame time, marks the start, and at the end raises `EventEnded` and starts `ChooseAgain`, which
 * asks for the time anew and looks for the next run. `GetServerTime` answers through
 * `ServerTimeNow` and `IsWaitingForServerTime`, on which both routines wait.
 */
#include "game/event/core/EventController.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/event/core/EventEntryPanel.h"
#include "game/event/core/EventFormulas.h"
#include "game/event/core/EventTables.h"
#include "platform/Localization.h"

#include <algorithm>

namespace game {
namespace {

constexpr int mostRetries = 3;
constexpr double retryDelay = 1.5;
/// Seconds are shown up to an hour.
constexpr double secondsShownBelow = 3600;

engine::DateTime DateOf(const std::string& text) {
    return engine::DateTime::Parse(text).value_or(engine::DateTime{});
}

} // namespace

void EventController::OnCreate() {
    if (Instace) {
        Destroy();
        return;
    }
    Instace = this;
    PlayFabController::PFC->DontDestroyOnLoad(*this);
    StartRoutine(InitRoutine());
}

engine::Routine EventController::InitRoutine() {
    CurrentEvent.reset();
    PlayFabController& gateway = *PlayFabController::PFC;
    while (!gateway.titleDataIsLoaded) {
        co_await engine::NextFrame{};
    }
    calendar = eventScheduler->Schedules;
    // `FindCurrentEvent` takes the first entry that is not over, so it needs this order; entries
    // with the same start keep the order of the title data.
    std::ranges::stable_sort(calendar, {},
                             [](const EventSchedule& entry) { return DateOf(entry.StartTime); });
    // A damaged table of the event closes it: the main game plays on without the button.
    if (!EventTablesAreSound()) {
        calendar.clear();
    }
    IsWaitingForServerTime = true;
    GetServerTime();
    while (IsWaitingForServerTime) {
        co_await engine::NextFrame{};
    }
    while (!GameHandler::GH) {
        co_await engine::NextFrame{};
    }
    Choose(ServerTimeNow);
    // Before this, `Update` leaves the end alone, since a `timeLeftTillEnd` of 0 only means that
    // nothing has been chosen yet.
    init = true;
    // The time away that the main game's loading catches up precedes the server's time read here.
    while (GameHandler::GH && !GameHandler::GH->loadingComplete) {
        co_await engine::NextFrame{};
    }
    if (const auto& root = GameHandler::GH) {
        root->TimeAwayPassed.Subscribe(this, &EventController::LowerTimeLeft);
    }
}

// Either countdown may drop below zero here; `Update` sets it to 0 and acts on it. With 600
// seconds to the start and 4200 to the end, 900 seconds away leave -300 and 3300: the next frame
// marks the start, and the end counts on.
void EventController::LowerTimeLeft(double seconds) {
    if (seconds > 0) {
        timeLeft -= seconds;
        timeLeftTillEnd -= seconds;
    }
}

// A schedule whose `EventID` is in no event record leaves `CurrentEvent` empty while
// `CurrentSchedule` is set; `IsRunning` and `Notice` then report no event.
void EventController::Choose(engine::DateTime now) {
    const Choice choice = FindCurrentEvent(calendar, now);
    CurrentSchedule = choice.schedule;
    hasStarted = choice.hasStarted;
    timeLeft = choice.timeLeft;
    timeLeftTillEnd = choice.timeLeftTillEnd;
    CurrentEvent.reset();
    if (CurrentSchedule) {
        const auto& events = eventInfo->Events;
        const auto found = std::ranges::find(events, CurrentSchedule->EventID, &MGN_EventInfo::ID);
        if (found != events.end()) {
            CurrentEvent = *found;
        }
    }
}

engine::Routine EventController::ChooseAgain() {
    // In the event's scene the end leads home, through a new start that chooses afresh.
    if (!GameHandler::GH || !CurrentSchedule) {
        co_return;
    }
    const int ended = CurrentSchedule->EventInstanceID;
    IsWaitingForServerTime = true;
    // A series of calls that gave up leaves the counter at its limit, so this one starts from 0.
    RetryCounter = 0;
    GetServerTime();
    while (IsWaitingForServerTime) {
        co_await engine::NextFrame{};
    }
    const Choice next = FindCurrentEvent(calendar, ServerTimeNow);
    // The time may still lie before the end of the run just over, as when no answer came, and the
    // search then returns that run again; the old choice is kept.
    if (!next.schedule || next.schedule->EventInstanceID == ended || !GameHandler::GH) {
        co_return;
    }
    Choose(ServerTimeNow);
    isFinished = false;
    documentsPredateChoice = true;
}

void EventController::GetServerTime() {
    PlayFabController::PFC->GetServerTime(
        this,
        [this] {
            ServerTimeNow = PlayFabController::PFC->timeNowUTC;
            IsWaitingForServerTime = false;
            RetryCounter = 0;
        },
        [this](const platform::BackendError& error) {
            engine::Log("Server time failed! " + error.Report());
            if (RetryCounter < mostRetries) {
                ++RetryCounter;
                After(retryDelay, [this] { GetServerTime(); });
            } else {
                engine::Log("Too many retries, stop calling");
                IsWaitingForServerTime = false;
            }
        });
}

// An entry that ends exactly now still counts. For runs of 10:00 to 12:00 and 14:00 to 16:00, at
// 13:00 the first is skipped and the second comes back as not started, with 3600 seconds to its
// start and 10800 to its end; at 15:00 it has started and both figures are 3600.
EventController::Choice EventController::FindCurrentEvent(const std::vector<EventSchedule>& sorted,
                                                          engine::DateTime now) {
    for (const EventSchedule& entry : sorted) {
        const engine::DateTime start = DateOf(entry.StartTime);
        const engine::DateTime end = DateOf(entry.EndTime);
        if (end < now) {
            continue;
        }
        const double tillEnd = (end - now).TotalSeconds();
        if (now < start) {
            return {entry, false, (start - now).TotalSeconds(), tillEnd};
        }
        return {entry, true, tillEnd, tillEnd};
    }
    return {};
}

void EventController::Update() {
    const double seconds = engine::DeltaTime();
    if (timeLeft > 0) {
        timeLeft -= seconds;
    } else {
        timeLeft = 0;
        hasStarted = true;
    }
    if (!init || isFinished) {
        return;
    }
    if (timeLeftTillEnd > 0) {
        timeLeftTillEnd -= seconds;
    } else {
        timeLeftTillEnd = 0;
        // Set before the event is raised, so that listeners find the run finished and the next
        // frames do not raise it again.
        isFinished = true;
        EventEnded.Raise();
        StartRoutine(ChooseAgain());
    }
}

std::string EventController::TimeText() const {
    // An event that starts during play counts down to its end, not "0s".
    const double seconds = hasStarted ? timeLeftTillEnd : timeLeft;
    return EventFormulas::TimeLeftText(static_cast<float>(seconds), seconds <= secondsShownBelow);
}

// Has to pick and convert the seconds exactly as `TimeText` does, or the text could change while
// the key stays the same.
TimeLeftKey EventController::TimeTextKey() const {
    const double seconds = hasStarted ? timeLeftTillEnd : timeLeft;
    return TimeLeftKeyOf(static_cast<float>(seconds), seconds <= secondsShownBelow);
}

void EventController::LoadCurrentEventScene() {
    // The event scene writes the main save that it is handed; what was played here goes first.
    PlayFabController& gateway = *PlayFabController::PFC;
    if (const auto& root = GameHandler::GH) {
        gateway.PlayerSave = root->PlayerSave;
        gateway.SetUserData(false);
    }
    if (!documentsPredateChoice) {
        engine::World::Current().LoadScene("EventLoader");
        return;
    }
    // A read is already under way; the flag stays set, so a later call tries again.
    if (gateway.retrievingSave) {
        return;
    }
    // Read after the write, which lets the backend settle the run before, so that its save is
    // never taken for this one's. Without the documents, a new start reads them.
    gateway.GetPlayerSave(
        this,
        [this] {
            documentsPredateChoice = false;
            engine::World::Current().LoadScene("EventLoader");
        },
        [](const platform::BackendError&) { PlayFabController::PFC->ReloadGame(); });
}

std::optional<LeavingState::LiveEvent> EventController::Notice(int playerLevel) {
    if (playerLevel < EventEntryPanel::eventLevel || !Instace || !Instace->CurrentEvent ||
        Instace->isFinished) {
        return std::nullopt;
    }
    const EventController& calendar = *Instace;
    return LeavingState::LiveEvent{
        .name = platform::Translate(calendar.CurrentEvent->DisplayName),
        .running = calendar.hasStarted,
        .seconds = calendar.hasStarted ? calendar.timeLeftTillEnd : calendar.timeLeft,
        .nudge = static_cast<double>(engine::RandomRange(1800, 7200)),
    };
}

} // namespace game
