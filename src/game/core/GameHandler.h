#pragma once

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "game/core/Formatting.h"
#include "game/core/PlayerSave.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The root of the main scene. It holds the running save, catches up on time spent away and saves
/// every half minute. Features are reached through `engine::Find`, not through it.
class GameHandler : public engine::Component {
public:
    static inline engine::Instance<GameHandler> GH;

    /// In place from the creation step on.
    std::shared_ptr<MagnorClasses::PlayerSave> PlayerSave;
    /// The server's time when it was last asked; it stands still in between.
    engine::DateTime timeNowUTC;
    /// The server's time as it is now: the last that it told, and the device's time since.
    engine::DateTime EstimatedServerTime() const;

    // --- Loading ---
    /// Both are raised once per scene, in this order.
    engine::Event LoadingComplete;
    engine::Event InitialLoadComplete;
    bool loadingComplete = false;
    /// The save is a fresh one.
    bool isInitialLoad = false;
    /// Set by the building loader.
    bool businessesLoaded = false;
    /// While set, saving leaves `SaveTime` alone.
    bool isLoading = false;
    /// The time away that the last full load found.
    double diffInSeconds = 0;
    /// Starts over from the loading scene.
    void FullReload();

    // --- Catching up ---
    void PartialLoad(double timeGone);
    /// Advances only the production lines.
    void CalculateBusinessChanges(double timeGone);
    /// Raised by `PartialLoad` with the seconds away, for features that run timers of their own.
    engine::EventOf<double> TimeAwayPassed;

    // --- Saving ---
    /// Saves, after asking for the server's time; with `reload` the game then starts over.
    void GetServerTime(bool reload);
    /// Saves at once, stamped with the estimated server time, as leaving needs: the answer to a
    /// question would wait for the slow frames of a minimised window, and a kill may come first.
    void SaveNow();
    /// Raised with the save on a loss of focus, for features that write documents of their own.
    engine::Event PlayerLeaving;
    /// Keeps the connection-lost overlay up until the server next tells the time.
    bool connectionError = false;

    // --- The session ---
    /// Seconds since the scene started or the player last came back.
    float sessionTimer = 0;
    /// Seconds since the scene started.
    double totalTimePlayed = 0;
    /// From the start of a rewarded video to the next partial load.
    bool videoAdActive = false;
    bool prizeWheelPresented = false;
    bool CheckPrizeWheelAvailable() const;

    // --- Windows ---
    /// A feature sets this while its window is open, and opens none while another has set it.
    bool IsScreenOccupied = false;
    /// Never changes in play; `UIHandler::CurrentOpenWindow` is what follows the windows.
    std::string currentOpenWindow = "Main";
    void CloseAllWindows();
    /// Names a pop-up that `CloseOpenReminderPopups` deactivates.
    void AddReminderPopup(engine::Node& popup) { reminderPopups.emplace_back(popup); }
    void CloseOpenReminderPopups();
    void ShowAdError() { AdErrorRaised.Raise(); }
    /// The ad-error pop-up shows itself on this.
    engine::Event AdErrorRaised;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void LoadPlayerSave();
    void TakeServerTime(engine::DateTime time);
    /// Whether the save may take a new time: not over an absence that has yet to be caught up on.
    bool MayStampSave() const;
    engine::Routine InitialLoadSequence();
    void LoadGame(bool initialLoad);
    void OnReturn(engine::DateTime leftAt);
    void SettleReturn(double timeAway);
    void OnLowMemory();

    /// The head start of the first auto-save.
    static constexpr float saveInterval = 3;
    float saveTimer = saveInterval;
    float localTimeSaveTimer = 0;
    float uncountedPlayTime = 0;
    bool businessesFastForwarded = false;
    /// When `timeNowUTC` was told, by the device's clock.
    engine::DateTime serverTimeTakenAt;
    /// When the player left, by the device's clock.
    std::optional<engine::DateTime> OnFocusTimeStamp;
    /// Returns whose time away the server has yet to tell.
    int unsettledReturns = 0;
    bool reloading = false;
    std::optional<float> lowMemoryTime;
    std::vector<engine::Handle<engine::Node>> reminderPopups;
};

} // namespace game
