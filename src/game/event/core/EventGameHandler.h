#pragma once

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/ui/Window.h"
#include "game/event/core/EventDefinition.h"
#include "game/event/core/EventPlayerSave.h"

#include <array>
#include <memory>

namespace game {

class EventInventory;
class EventBusinessHandler;
class EventWorkers;
class EventWelcomeBack;
class EventTimeTravel;
class EventPuff;
struct EventBuilding;

/// The root of the event scene, the event's counterpart of `GameHandler`: it loads or makes the
/// event save, fills the wallet, catches up on the time away within its cap, and saves.
class EventGameHandler : public engine::Component {
public:
    static inline engine::Instance<EventGameHandler> eGameHandler;

    std::shared_ptr<EventPlayerSave> eventPlayerSave = std::make_shared<EventPlayerSave>();
    engine::DateTime timeNowUTC;
    const EventDataHandler::LiveEventData& Definition() const;

    // --- Loading ---
    bool loadingComplete = false;
    /// Set by the line handler once the line states are in place.
    bool businessesLoaded = false;
    /// The event save has been read from the player's data, or made afresh.
    bool userDataRetrieved = false;
    bool isInitialLoad = false;
    /// A stored event document does not read: the loading stops, the problem is reported and
    /// shown, and the event's documents are never written over.
    bool saveUnreadable = false;
    /// Cleared by a debug reset of the event, whose empty documents nothing may write over.
    bool writesEventDocuments = true;
    engine::Event PlayerSaveLoaded;
    engine::Event LoadingComplete;

    // --- Catching up ---
    void PartialLoad(double timeGone);
    void CalculateBusinessChanges(double timeGone);
    /// The jump of a time travel: every line of the building, manual ones too, by whole cycles.
    void CalculateBusinessChangesTT(const EventBuilding& building, double seconds);
    /// The time away that the last full load found, and what its catch-up earned.
    double diffInSeconds = 0;
    double wbWorkers = 0;
    std::array<double, 3> wbResources{};

    // --- Saving and leaving ---
    /// The four documents in one write; after the event's end only the main save.
    void SetUserEventData(const std::string& caller);
    /// Saves, then starts the main game afresh.
    void LoadHome();
    bool connectionError = false;
    /// The text of "EventQuestStates", which the event's quests keep; "{}" without them.
    std::function<std::string()> questStatesDocument;

    // --- The scene's parts ---
    engine::Handle<EventInventory> eInventory;
    engine::Handle<EventBusinessHandler> eBusinessHandler;
    engine::Handle<EventWorkers> eWorkers;
    engine::Handle<EventWelcomeBack> eWelcomeBack;
    engine::Handle<EventTimeTravel> eTimeTravel;
    engine::Handle<EventPuff> ePuff;

    /// Hides the picture that covers the scene while it loads.
    void CloseFade();

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void GetTime(int attempt);
    engine::Routine InitialLoadSequence();
    void LoadPlayerSave();
    void LoadGame();
    void StartLoops();
    void OnReturn(double timeAway);
    bool EventIsOver() const;

    bool timeRetrieved = false;
    bool leaving = false;
    engine::DateTime saveTimeAtLoad;
    std::optional<engine::DateTime> leftAt;
    ui::Window& openingFade =
        Add<ui::Window>("OpeningFade", "event/EventFade", ui::Layer::Tutorial);
};

} // namespace game
