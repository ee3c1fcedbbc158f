#pragma once

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "game/core/Formatting.h"
#include "game/event/core/EventCalendarRecords.h"
#include "game/shell/services/NoticePlan.h"

#include <optional>

namespace game {

/// The live-event calendar: chooses, on the server's clock, the event that runs or comes next,
/// and counts down to its start and its end. The first instance stays across the scenes; a later
/// one removes itself.
class EventController : public engine::Component {
public:
    static inline engine::Instance<EventController> Instace;

    std::optional<MGN_EventInfo> CurrentEvent;
    std::optional<EventSchedule> CurrentSchedule;
    bool init = false;
    bool hasStarted = false;
    bool isFinished = false;
    /// Seconds to the start; to the end once the event runs.
    double timeLeft = 0;
    double timeLeftTillEnd = 0;
    /// Raised on the frame on which the chosen event ends.
    engine::Event EventEnded;

    const std::optional<MGN_EventInfo>& GetCurrentEventInfo() const { return CurrentEvent; }
    /// Running, with the time left; a coming one with the time to its start.
    bool IsRunning() const { return CurrentEvent && hasStarted && !isFinished; }
    /// The countdown of the bottom bar's button and of the entry panel.
    std::string TimeText() const;
    /// What `TimeText` is made from: it changes when this does.
    TimeLeftKey TimeTextKey() const;
    /// Time away that no frame counted, since the countdowns run on frame time. The start and the
    /// end that it passes come on the next frame.
    void LowerTimeLeft(double seconds);
    /// Opens the loader, which opens the event's scene; for a run chosen after the player's
    /// documents were read, reads them again first.
    void LoadCurrentEventScene();
    /// What the notices of a departure need to know of the chosen event; none once it is over,
    /// nor for a player below the level at which the event opens.
    static std::optional<LeavingState::LiveEvent> Notice(int playerLevel);

    /// The choice among entries sorted by start, on the server's time.
    struct Choice {
        std::optional<EventSchedule> schedule;
        bool hasStarted = false;
        double timeLeft = 0;
        double timeLeftTillEnd = 0;
    };
    static Choice FindCurrentEvent(const std::vector<EventSchedule>& sorted, engine::DateTime now);

protected:
    void OnCreate() override;
    void Update() override;

private:
    engine::Routine InitRoutine();
    /// Once the chosen run is over, the calendar's next run takes its place while the main game
    /// plays on, as it would at the next start.
    engine::Routine ChooseAgain();
    void Choose(engine::DateTime now);
    void GetServerTime();

    /// As read at the start, sorted by start.
    std::vector<EventSchedule> calendar;
    /// The chosen run came after the player's documents were read, which may still hold the save
    /// of the run before it.
    bool documentsPredateChoice = false;

    engine::DateTime ServerTimeNow;
    bool IsWaitingForServerTime = false;
    int RetryCounter = 0;
};

} // namespace game
