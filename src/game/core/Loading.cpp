/*
 * Runs the loading screen from login to the activation of the main scene. LoginAndLoad starts the
 * scene load, logs in, sends the backend reads through Issue and holds the scene back until it is
 * loaded and no read is outstanding. Issue keeps the count of open reads and retries failures; a
 * required read that finally fails sets readFailed, which leaves the player on this screen with
 * the error popup. Maintenance ends the normal path early and hands over to RunMaintenance.
 */
#include "game/core/Loading.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/MaintenanceCheck.h"
#include "game/core/LocalName.h"
#include "game/progression/research/ResearchController.h"
#include "platform/Device.h"
#include "platform/Localization.h"
#include "platform/Services.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* supportAddress = "support@verdona.example";
// The scene counts as loaded at this progress while its activation is held back, so the bar is
// scaled to it: 0.45 shows as half full.
constexpr float readyProgress = 0.9f;
constexpr double slowReadsSeconds = 10;
constexpr double maintenanceRecheckSeconds = 300;
constexpr size_t mostDots = 4;

double SecondsSince(engine::DateTime stamp) {
    return (engine::DeviceUtcNow() - stamp).TotalSeconds();
}

} // namespace

// The time stamp is taken here, so the reported total includes the time before Start. The error
// text set here is the general one, which a ban or a damaged save replaces later.
Loading::Loading()
    : Window("core/Loading", ui::Layer::Page), loadTimeStamp(engine::DeviceUtcNow()) {
    LoadingProgress.SetActive(false);
    Version.SetText(platform::AppVersion());
    errorText.SetText(platform::Translate("LoadingFailed"));
    PlayerID.Clicked.Subscribe(this, [] { PlayFabController::PFC->OnPlayerIDClick(); });
    LoginErrorPopup.Add<ui::Button>("quitButton").Clicked.Subscribe(this, [] {
        platform::ThisDevice().Quit();
    });
}

void Loading::Start() {
    StartRoutine(LoginAndLoad());
}

engine::Routine Loading::LoginAndLoad() {
    PlayFabController& gateway = *PlayFabController::PFC;
    const auto scene = engine::World::Current().LoadScene("Game");
    // Keeps the scene from taking over as soon as it has loaded; it is released at the end, once
    // the reads have succeeded.
    scene->allowActivation = false;
    engine::Json spans;

    LoadingText.SetText(platform::Translate("Loading..."));
    gateway.AndroidPlayfabLogin(this, {}, [this](const auto& error) { OnLoginFailed(error); });
    // A failed login does not end this wait; OnLoginFailed shows the popup with its quit button
    // while the routine stays here.
    while (!gateway.loggedIn) {
        co_await engine::NextFrame{};
    }
    spans["PlayfabLogin_time"] = SecondsSince(loadTimeStamp);
    LoadingText.SetText(platform::Translate("Loading Connected"));
    PlayerID.SetText("ID: " + gateway.playFabID);
    gateway.GetTitleNews();

    const engine::RoutineHandle dots = Every(0.2, [this] { AnimateDots(); });
    const engine::DateTime readsBegan = engine::DeviceUtcNow();
    Issue(&PlayFabController::GetTitleData, "GetTitleData");
    // An account created by this login skips the leaderboard and profile reads.
    if (!gateway.newlyCreated) {
        Issue(&PlayFabController::GetNetworthLeaderboardPosition, "GetNetworthLeaderboardPosition");
        Issue(&PlayFabController::GetPlayerProfile, "GetPlayerProfile");
    }
    Issue(&PlayFabController::GetServerTime, "GetServerTime");
    Issue(&PlayFabController::GetPlayerData, "GetPlayerData");
    Issue(&PlayFabController::GetPlayerSave, "GetPlayerSave");
    Issue(&PlayFabController::LoadPlayerInventory, "LoadPlayerInventory");
    // The maintenance flag is read from the settings right after this, so the title data must have
    // arrived first.
    while (!gateway.titleDataIsLoaded) {
        co_await engine::NextFrame{};
    }
    dots.Stop();
    if (gateway._CatalogSettings->Maintenance) {
        // The scene is never activated on this path, and the catalog is not requested.
        co_await RunMaintenance();
        co_return;
    }

    Issue(&PlayFabController::GetCatalogItems, "GetCatalogItems");
    spans["API_calls_sent"] = SecondsSince(readsBegan);
    LoadingText.SetText(platform::Translate("Loading Game..."));
    LoadingProgress.SetActive(true);
    while (scene->progress < readyProgress) {
        LoadingProgress.SetValue(scene->progress / readyProgress);
        co_await engine::NextFrame{};
    }
    LoadingProgress.SetValue(1);
    const engine::DateTime sceneReady = engine::DeviceUtcNow();
    // Reports once if the reads are still open 10 seconds after the scene is ready. It does not
    // end the wait, and it is stopped when the reads finish sooner.
    const engine::RoutineHandle slowReport = After(slowReadsSeconds, [&gateway] {
        gateway.SendErrorToDiscord("Waiting for api calls time out: 10 sec", "Loading API Calls");
    });
    while (APICallCounts > 0) {
        co_await engine::NextFrame{};
    }
    slowReport.Stop();
    // A count of zero means only that the reads have ended, not that they succeeded, so the flag
    // decides whether the game may start.
    if (!readFailed) {
        spans["API_calls_waitTime_afterloadscene"] = SecondsSince(sceneReady);
        spans["Scene_loaded"] = (sceneReady - loadTimeStamp).TotalSeconds();
        ReportTimes(spans);
        scene->allowActivation = true;
        LoadingText.SetText(platform::Translate("Activating game"));
    }
}

void Loading::OnLoginFailed(const platform::BackendError& error) {
    LoadingText.SetText(platform::Translate("Loading Failed"));
    // A ban is recognised by the exact message text; any other wording shows the general error.
    if (error.message == "The account making this request is currently banned") {
        errorText.SetText(
            platform::Translate("Loading Banned", {{"address", std::string(supportAddress)}}));
        errorIcon.SetSprite("icons/warning");
    }
    LoginErrorPopup.SetEnabled(true);
}

void Loading::ShowDamagedSave() {
    errorIcon.SetSprite("icons/damaged_save");
    errorText.SetText(
        platform::Translate("SaveDamaged", {{"place", platform::ThisDevice().saveLocation},
                                            {"address", supportAddress}}));
}

// Sends one read and counts it as open until it succeeds or fails. Starting from 0 with a
// MaxAPIRetry of 3, a read is sent at most 4 times, with retries at 0, 1, 2 and 3.
void Loading::Issue(Read read, const std::string& name, int retries) {
    ++APICallCounts;
    const auto failed = [=, this](const platform::BackendError& error) {
        // The failed try is taken off before the retry adds itself again, both within this
        // callback, so the count stays balanced.
        --APICallCounts;
        if (retries < MaxAPIRetry) {
            engine::Log(fmt::format("Retry {}:{}", name, retries + 1));
            Issue(read, name, retries + 1);
            return;
        }
        PlayFabController::PFC->SendErrorToDiscord(fmt::format("{} retry exceed:{}", name, retries),
                                                   "Loading API Calls");
        // The game plays well without the player's rank and display name.
        if (read != &PlayFabController::GetNetworthLeaderboardPosition &&
            read != &PlayFabController::GetPlayerProfile) {
            // Set in the same callback that lowered the count, so the waiting routine finds the
            // flag when it next looks.
            readFailed = true;
            // Only a player save that cannot be read as a document gets the damaged save message;
            // other failures keep the general text.
            if (read == &PlayFabController::GetPlayerSave && error.code == "MalformedDocument") {
                ShowDamagedSave();
            }
            LoginErrorPopup.SetEnabled(true);
        }
    };
    (PlayFabController::PFC.Get()->*read)(
        this, [this] { --APICallCounts; }, failed);
}

void Loading::AnimateDots() {
    const std::string& line = LoadingText.GetText();
    // Gives the length of the text without its trailing dots. For a text of nothing but dots the
    // search returns npos, and adding 1 wraps to 0.
    const size_t words = line.find_last_not_of('.') + 1;
    // Adds a dot until there are four, then cuts back to the bare words, so the cycle has five
    // steps of 0.2 seconds.
    LoadingText.SetText(line.size() - words < mostDots ? line + '.' : line.substr(0, words));
}

/// This screen is gone by the time the main scene stands, so the gateway sends the report.
void Loading::ReportTimes(engine::Json spans) const {
    PlayFabController& gateway = *PlayFabController::PFC;
    // The start time and the spans are copied because the members of this screen cannot be used
    // later. The activation span runs from this capture until the deferred call.
    engine::Defer(gateway, [&gateway, spans, began = loadTimeStamp,
                            activated = engine::DeviceUtcNow()]() mutable {
        spans["Scene_activate"] = SecondsSince(activated);
        spans["Version"] = platform::AppVersion();
        spans["TreatmentGroup"] = gateway.treatmentGroup;
        spans["Game_Loading_TotalTime"] = SecondsSince(began);
        gateway.SendPlayerEvent("Game_loading_time", spans);
    });
}

engine::Routine Loading::RunMaintenance() {
    // A copy, so the values stay the same across the frames in which this routine is suspended.
    const CataLogSettings settings = *PlayFabController::PFC->_CatalogSettings;
    LoadingText.SetActive(false);
    MaintenanceUI.SetEnabled(true);
    MaintenanceTxt.SetText(LocalText(settings.MaintenanceMsg));

    const auto end = engine::DateTime::Parse(settings.EstimatedMaintenanceTime);
    // An end time that is missing, unreadable or already past cannot be counted down, so the open
    // end text is shown instead.
    if (!end || *end <= engine::DeviceUtcNow()) {
        MaintenanceEstimatedTxt.SetText(platform::Translate("Maintenance Open End"));
        co_return;
    }
    Every(maintenanceRecheckSeconds, [this] { MaintenanceCheck::ReloadWhen(this, false); });
    // SecondsSince is negative for a future time, so the sign is turned: an end 90 seconds ahead
    // starts at 90. Frame times are then subtracted, and the game reloads when nothing is left.
    for (double left = -SecondsSince(*end); left > 0; left -= engine::DeltaTime()) {
        const auto shown = engine::TimeSpan::FromSeconds(engine::RoundHalfEven(left));
        MaintenanceEstimatedTxt.SetText(platform::Translate(
            "Maintenance Estimate", {{"time", ResearchController::FormatTimeSpan(shown)}}));
        co_await engine::NextFrame{};
    }
    PlayFabController::PFC->ReloadGame();
}

} // namespace game
