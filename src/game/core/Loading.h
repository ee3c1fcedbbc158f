#pragma once

#include "engine/Scene.h"
#include "engine/ui/Window.h"
#include "game/backend/PlayFabController.h"

namespace game {

/// The loading screen. It logs in, makes the start-up reads and lets the main scene in once every
/// one of them has succeeded: a game that started without them would overwrite the real save.
class Loading : public ui::Window {
public:
    Loading();

protected:
    void Start() override;

private:
    using Read = void (PlayFabController::*)(engine::Owner, PlayFabController::Done,
                                             PlayFabController::Failed);

    engine::Routine LoginAndLoad();
    void OnLoginFailed(const platform::BackendError& error);
    /// Says that the save is damaged and was kept, and where it is: trying again would not help.
    void ShowDamagedSave();
    void Issue(Read read, const std::string& name, int retries = 0);
    void AnimateDots();
    void ReportTimes(engine::Json spans) const;
    engine::Routine RunMaintenance();

    static constexpr int MaxAPIRetry = 1;
    int APICallCounts = 0;
    bool readFailed = false;
    engine::DateTime loadTimeStamp;

    ui::Text& LoadingText = Add<ui::Text>("LoadingText");
    ui::Button& PlayerID = Add<ui::Button>("PlayerID");
    ui::Text& Version = Add<ui::Text>("Version");
    ui::Slider& LoadingProgress = Add<ui::Slider>("LoadingProgress");

    ui::Window& LoginErrorPopup =
        Add<ui::Window>("LoginErrorPopup", "core/LoginErrorPopup", ui::Layer::System);
    ui::Image& errorIcon = LoginErrorPopup.Add<ui::Image>("errorIcon", "icons/no_connection");
    ui::Text& errorText = LoginErrorPopup.Add<ui::Text>("errorText");

    ui::Window& MaintenanceUI =
        Add<ui::Window>("MaintenanceUI", "core/Maintenance", ui::Layer::Popup);
    ui::Text& MaintenanceTxt = MaintenanceUI.Add<ui::Text>("MaintenanceTxt");
    ui::Text& MaintenanceEstimatedTxt = MaintenanceUI.Add<ui::Text>("MaintenanceEstimatedTxt");
};

} // namespace game
