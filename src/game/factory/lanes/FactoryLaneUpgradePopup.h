/*
 * Declares the upgrade popup, which keeps the lane and the chosen track between a selection and
 * its confirmation.
 */
#pragma once

#include "game/factory/FactoryRecords.h"
#include "game/factory/FactoryWindow.h"
#include "platform/Localization.h"

#include <array>

namespace game {

class FactoryLane;

/// Sells the next level of a lane's speed, efficiency or magic for diamonds.
class FactoryLaneUpgradePopup : public FactoryWindow {
public:
    FactoryLaneUpgradePopup();

    /// Opens once the wallet is up to date.
    void Show(FactoryLane& lane) { StartRoutine(ShowRoutine(&lane)); }

private:
    engine::Routine ShowRoutine(FactoryLane* lane);
    void OnUpgradeSelect(UpgradeType track);
    // An empty track means nothing is chosen yet, and the confirm button is then hidden.
    void ShowChoice(std::optional<UpgradeType> track, bool atLastLevel);
    void OnConfirm();

    FactoryLane* laneToUpgrade = nullptr;
    // The starting value is only a placeholder, because ConfirmBtn stays hidden until
    // OnUpgradeSelect stores a track.
    UpgradeType upgradeType = UpgradeType::Speed;

    ui::Text& Title = Add<ui::Text>("Title");
    // Filled by the constructor and indexed by UpgradeType, so its size must match the number of
    // tracks.
    std::array<ui::Button*, 3> trackButtons{};
    engine::Node& NoneSelectPanel = Add("NoneSelectPanel");
    engine::Node& InfoPanel = Add("InfoPanel");
    ui::Image& Icon = InfoPanel.Add<ui::Image>("Icon");
    ui::Text& Name = InfoPanel.Add<ui::Text>("Name");
    ui::Text& Levels = InfoPanel.Add<ui::Text>("Levels");
    ui::Text& Benefits = InfoPanel.Add<ui::Text>("Benefits");
    ui::Button& NoneSelectBtn = Add<ui::Button>("NoneSelectBtn");
    ui::Button& MaxLVBtn = Add<ui::Button>("MaxLVBtn", platform::Translate("MAX LEVEL"));
    ui::Button& ConfirmBtn = Add<ui::Button>("ConfirmBtn");
};

} // namespace game
