/*
 * Brings the event scene from server time to a running game and handles the player's leaving and
 * returning. Loading is a routine that waits for the server time, reads or creates the save, waits
 * for the businesses, credits the time away and only then sets loadingComplete. That flag gates
 * the save on losing focus and the partial catch-up on return. Every way out goes through
 * LoadHome, which saves before it reloads the main game.
 */
#include "game/event/core/EventGameHandler.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/PlayerSave.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventDataHolder.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventWelcomeBack.h"
#include "platform/Services.h"

namespace game {
namespace {

constexpr int mostTimeRequests = 5;
/// A shorter absence earns no welcome.
constexpr double welcomeBackSeconds = 120;
constexpr float fadeSeconds = 0.1F;

} // namespace

void EventGameHandler::OnCreate() {
    eGameHandler = this;
    // The request and the routine run side by side; the routine waits for timeRetrieved before it
    // touches the save.
    GetTime(1);
    StartRoutine(InitialLoadSequence());
    ++PlayFabController::PFC->PlayerSave->EventSessions;
    if (const auto& calendar = EventController::Instace) {
        calendar->EventEnded.Subscribe(this, &EventGameHandler::LoadHome);
    }
}

const EventDataHandler::LiveEventData& EventGameHandler::Definition() const {
    return EventDataHolder::EDH->ThisEventData();
}

// Each failure asks again with the next number, so there are five requests at most; the fifth
// failure sets connectionError instead.
void EventGameHandler::GetTime(int attempt) {
    PlayFabController::PFC->GetServerTime(
        this,
        [this] {
            timeNowUTC = PlayFabController::PFC->timeNowUTC;
            timeRetrieved = true;
        },
        [this, attempt](const platform::BackendError&) {
            if (attempt < mostTimeRequests) {
                GetTime(attempt + 1);
            } else {
                connectionError = true;
            }
        });
}

// The order matters: a new save is stamped with the server time, and the catch-up needs both the
// save and the loaded businesses.
engine::Routine EventGameHandler::InitialLoadSequence() {
    while (!timeRetrieved) {
        co_await engine::NextFrame{};
    }
    try {
        LoadPlayerSave();
        userDataRetrieved = true;
    } catch (const engine::JsonError& error) {
        saveUnreadable = true;
        PlayFabController::PFC->SendErrorToDiscord(
            fmt::format("The stored event save does not read: {}", error.what()),
            "EventPlayerSave");
        // Ends before loadingComplete is set, so the loops do not start and losing focus does not
        // store a save over the unreadable one.
        co_return;
    }
    while (!businessesLoaded) {
        co_await engine::NextFrame{};
    }
    LoadGame();
    openingFade.Animate().Append(engine::FadeTo(openingFade, 0, fadeSeconds, engine::Ease::Linear));
    // Waits as long as the fade takes, so that it is disabled only once it is transparent.
    co_await engine::Seconds{fadeSeconds};
    CloseFade();
    co_await engine::NextFrame{};
    loadingComplete = true;
    LoadingComplete.Raise();
    StartLoops();
}

void EventGameHandler::LoadPlayerSave() {
    const auto& texts = PlayFabController::PFC->playerSaveData;
    const auto stored = texts.find("EventPlayerSave");
    EventPlayerSave& save = *eventPlayerSave;
    // A missing, empty or "null" text means a fresh run. It is bound to the current event and its
    // instance, as far as the calendar knows them.
    if (stored == texts.end() || stored->second.empty() || stored->second == "null") {
        isInitialLoad = true;
        save.SaveTime = save.EventStartTime = timeNowUTC;
        save.CurrentVersion = platform::AppVersion();
        const auto& calendar = EventController::Instace;
        if (calendar && calendar->CurrentEvent) {
            save.CurrentEvent = calendar->CurrentEvent->SceneName;
        }
        if (calendar && calendar->CurrentSchedule) {
            save.CurrentEventInstanceId = calendar->CurrentSchedule->EventInstanceID;
        }
        const int magic = Definition().GlobalVariables.BaseBuildingMagicMultiplier;
        save.B1MagicPowerMultiplier = save.B2MagicPowerMultiplier = save.B3MagicPowerMultiplier =
            magic;
    } else {
        engine::FromJson(engine::ParseJson(stored->second), save);
        // LoadGame measures the absence from this copy.
        saveTimeAtLoad = save.SaveTime;
        save.CurrentVersion = platform::AppVersion();
    }
    // Raised once the save is filled, and ahead of the inventory and the business states that are
    // built from it.
    PlayerSaveLoaded.Raise();
    eInventory->Fill(save);
    eBusinessHandler->LoadBusinessStates();
}

void EventGameHandler::CloseFade() {
    openingFade.SetEnabled(false);
}

void EventGameHandler::LoadGame() {
    // A fresh save has no earlier time to measure from, so it counts as no absence. A negative
    // difference earns nothing either, as the catch-up below asks for more than 0.
    diffInSeconds =
        isInitialLoad ? 0 : engine::RoundHalfEven((timeNowUTC - saveTimeAtLoad).TotalSeconds());
    PlayFabController::PFC->LoadEvent(
        eventPlayerSave->PlayerLevel, "Full", 0, eventPlayerSave->ActiveTimePlayed,
        saveTimeAtLoad.ToIso(), engine::DeviceUtcNow().ToIso(), static_cast<float>(diffInSeconds),
        static_cast<float>(diffInSeconds));
    if (diffInSeconds > 0) {
        PartialLoad(diffInSeconds);
        // Exactly 120 seconds still open no welcome; 121 do.
        if (diffInSeconds > welcomeBackSeconds && eWelcomeBack) {
            eWelcomeBack->Open(diffInSeconds);
        }
    }
}

bool EventGameHandler::EventIsOver() const {
    const auto& calendar = EventController::Instace;
    // A time away lowers the time left at once; the calendar sees the end on its next frame.
    return !calendar || !calendar->CurrentEvent || calendar->isFinished ||
           calendar->timeLeftTillEnd <= 0;
}

void EventGameHandler::LoadHome() {
    // The calendar's end and a return to the app can both lead here, so only the first call saves
    // and reloads.
    if (leaving) {
        return;
    }
    leaving = true;
    // Cleared first, so that losing focus during the reload does not save again and a return
    // starts no catch-up.
    loadingComplete = false;
    SetUserEventData("LoadHome");
    PlayFabController::PFC->ReloadGame();
}

void EventGameHandler::OnApplicationPause(bool paused) {
    if (paused) {
        leftAt = engine::DeviceUtcNow();
    }
}

void EventGameHandler::OnApplicationFocus(bool focused) {
    if (!focused && loadingComplete) {
        SetUserEventData("ApplicationFocusRoutine");
    } else if (focused && leftAt) {
        // Taking the time out empties leftAt, so one pause is credited once. Losing focus without
        // a pause sets no time and leads to no return.
        const engine::DateTime left = *std::exchange(leftAt, std::nullopt);
        OnReturn((engine::DeviceUtcNow() - left).TotalSeconds());
    }
}

void EventGameHandler::OnReturn(double timeAway) {
    const auto& settings = *PlayFabController::PFC->_CatalogSettings;
    engine::World::Current().timeScale = 1;
    if (const auto& calendar = EventController::Instace) {
        // Comes before the test for the end: with 60 seconds left and 90 away, the event is
        // already over and the player goes home.
        calendar->LowerTimeLeft(timeAway);
    }
    // The full threshold is tested first, so the partial catch-up serves only shorter absences,
    // and those below both thresholds load nothing.
    if (EventIsOver() || timeAway >= settings.FullReloadThreshold) {
        LoadHome();
    } else if (timeAway >= settings.PartialReloadThreshold && loadingComplete) {
        PartialLoad(timeAway);
    }
}

} // namespace game
