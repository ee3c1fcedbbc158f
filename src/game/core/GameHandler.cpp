#include "game/core/GameHandler.h"

#include "engine/World.h"
#include "game/core/FreshSave.h"

namespace game {

void GameHandler::OnCreate() {
    GH = this;
    timeNowUTC = engine::DeviceUtcNow();
    PlayerSave = MakeFreshSave();
    StartRoutine(InitialLoadSequence());
}

engine::Routine GameHandler::InitialLoadSequence() {
    co_await engine::NextFrame{};
    loadingComplete = true;
    LoadingComplete.Raise();
    InitialLoadComplete.Raise();
}

void GameHandler::Start() {}
void GameHandler::Update() {}
void GameHandler::OnApplicationPause(bool) {}
void GameHandler::OnApplicationFocus(bool) {}
void GameHandler::FullReload() {}
void GameHandler::PartialLoad(double) {}
void GameHandler::CalculateBusinessChanges(double) {}
void GameHandler::GetServerTime(bool) {}
void GameHandler::CloseAllWindows() {}
void GameHandler::CloseOpenReminderPopups() {}

} // namespace game
