/*
 * Starts the scene's save and runs its timers. `OnCreate` puts the save in place and starts a
 * routine that lets one frame pass, loads, and then raises the two load events. `LoadGame` takes
 * the time away as the server's time minus the save's last stamp and hands it to `PartialLoad`.
 * From then on `Update` adds up play time and regularly asks for the server's time, whose answer
 * writes the save.
 */
#include "game/core/GameHandler.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/FreshSave.h"
#include "game/core/GlobalVariables.h"
#include "game/core/screens/WelcomeBack.h"
#include "game/production/BusinessCanvasController.h"
#include "game/shell/services/DeviceBanner.h"
#include "platform/Device.h"
#include "platform/Localization.h"
#include "platform/Services.h"

namespace game {
namespace {

constexpr float autoSaveSeconds = 30;
constexpr float localStampSeconds = 3;
constexpr float lowMemoryReportSeconds = 10;
/// A shorter absence earns no summary.
constexpr double welcomeBackSeconds = 120;

void ShowFirstBuilding() {
    engine::Find<BusinessCanvasController>()->OnBudsClick(false);
}

/// Once per run: what opening the save found and mended.
void PostDeviceNotices() {
    platform::Device& device = platform::ThisDevice();
    const auto banner = engine::Find<DeviceBanner>();
    // The exchange leaves an empty list behind before anything is posted, so a later start of the
    // scene finds no notices to repeat.
    for (const auto& [title, text] : std::exchange(device.notices, {})) {
        banner->Post({platform::Translate(title),
                      platform::Translate(text, {{"place", device.saveLocation}})});
    }
}

} // namespace

void GameHandler::OnCreate() {
    GH = this;
    // This comes first because `LoadGame` later subtracts the save's stamp from `timeNowUTC`.
    TakeServerTime(PlayFabController::PFC->timeNowUTC);
    LoadPlayerSave();
    StartRoutine(InitialLoadSequence());
}

void GameHandler::Start() {
    if (PlayFabController::PFC->newlyCreated) {
        LoadGame(true);
    }
    engine::World::Current().LowMemory.Subscribe(this, &GameHandler::OnLowMemory);
}

void GameHandler::LoadPlayerSave() {
    const PlayFabController& gateway = *PlayFabController::PFC;
    // Only a player without a stored save is new: the gateway turns down one that cannot be a save.
    isInitialLoad = !gateway.playerSaveStored;
    PlayerSave = isInitialLoad ? MakeFreshSave() : gateway.PlayerSave;
    // Quests write the save's table and the tutorial reads the static store's: they must be one.
    if (PlayerSave->QuestStatesMigrated) {
        GlobalVariables::QuestsStatus() = PlayerSave->QuestStates;
    } else {
        // A save without the flag takes over the static store's table once; with the flag set,
        // later loads go the other way and the save's table replaces the store's.
        PlayerSave->QuestStates = GlobalVariables::QuestsStatus();
        PlayerSave->QuestStatesMigrated = true;
    }
    PlayerSave->VTD = gateway.VTD;
}

engine::Routine GameHandler::InitialLoadSequence() {
    // The building loader finishes in its start step.
    co_await engine::NextFrame{};
    LoadGame(isInitialLoad);
    // `CalculateBusinessChanges` sets the flag, so the extra frame passes only when an absence has
    // moved the production lines, before any listener hears that loading is complete.
    if (businessesFastForwarded) {
        co_await engine::NextFrame{};
    }
    loadingComplete = true;
    LoadingComplete.Raise();
    ShowFirstBuilding();
    InitialLoadComplete.Raise();
    PostDeviceNotices();
}

void GameHandler::LoadGame(bool initialLoad) {
    MagnorClasses::PlayerSave& save = *PlayerSave;
    // Holds back new stamps through `MayStampSave` until the absence has been worked out from the
    // old one.
    isLoading = true;
    loadingComplete = false;
    const engine::DateTime localNow = engine::DeviceLocalNow();
    // The device's own difference is only reported. What is caught up on rests on the server's
    // time below, so changing the device's clock while away does not alter it.
    const double localDiff = initialLoad ? 0 : (localNow - save.LocalTime).TotalSeconds();
    diffInSeconds = initialLoad ? 0 : (timeNowUTC - save.SaveTime).TotalSeconds();
    PlayFabController::PFC->LoadEvent(save.PlayerLevel, "Full", save.LifetimeQuests,
                                      save.ActiveTimePlayed, save.LocalTime.ToUsText(),
                                      localNow.ToUsText(), static_cast<float>(localDiff),
                                      static_cast<float>(diffInSeconds));
    save.CurrentVersion = platform::AppVersion();
    // A stamp equal to or ahead of the server's time gives no absence. One five minutes old gives
    // 300 seconds, which are caught up on and, being over 120, also earn the summary if a quest
    // has been completed.
    if (diffInSeconds > 0) {
        PartialLoad(diffInSeconds);
    }
    if (diffInSeconds > welcomeBackSeconds && save.LifetimeQuests > 0) {
        engine::Find<WelcomeBack>()->OpenWelcomeBack(engine::TimeSpan::FromSeconds(diffInSeconds),
                                                     save.WorkersPerSecond);
    }
    ShowFirstBuilding();
    save.Sessions += 1;
    loadingComplete = true;
    isLoading = false;
}

void GameHandler::Update() {
    const float seconds = engine::DeltaTime();
    sessionTimer += seconds;
    totalTimePlayed += seconds;
    if (loadingComplete) {
        // Single precision would drop a frame's time from a total of some days.
        uncountedPlayTime += seconds;
        // The part that the total really took up is subtracted, and the rest waits. At 1,048,576
        // seconds, neighbouring values lie 0.125 apart: frames of 0.016 leave the total unchanged
        // until four of them make 0.064, which rounds up to 0.125 and leaves -0.061 to be worked
        // off.
        const float counted = PlayerSave->ActiveTimePlayed;
        PlayerSave->ActiveTimePlayed += uncountedPlayTime;
        uncountedPlayTime -= PlayerSave->ActiveTimePlayed - counted;
    }
    saveTimer += seconds;
    // The timer starts at 3, so the first save is asked for after about 27 seconds and later ones
    // after about 30.
    if (saveTimer > autoSaveSeconds) {
        saveTimer = 0;
        GetServerTime(false);
    }
    localTimeSaveTimer += seconds;
    if (localTimeSaveTimer > localStampSeconds) {
        localTimeSaveTimer = 0;
        PlayerSave->LocalTime = engine::DeviceLocalNow();
    }
}

void GameHandler::OnLowMemory() {
    // The time moves only when a report is sent: within a session, after one at 50 seconds, a
    // warning at 58 is dropped and one at 61 goes out.
    if (lowMemoryTime && sessionTimer - *lowMemoryTime <= lowMemoryReportSeconds) {
        return;
    }
    lowMemoryTime = sessionTimer;
    PlayFabController::PFC->SendErrorToDiscord("Low memory warning received. Session Time(mins): " +
                                                   engine::ToText(sessionTimer / 60),
                                               "Low Memory");
}

} // namespace game
