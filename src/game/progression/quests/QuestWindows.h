#pragma once

#include "engine/ui/Window.h"

namespace game {

/// The main screen's band with the level bar and the quest cards.
class QuestBand : public ui::Window {
public:
    QuestBand() : Window("progression/QuestBand", ui::Layer::Bars) {}

    ui::Slider& mainProgressBar = Add<ui::Slider>("mainProgressBar");
    ui::Text& progressText = Add<ui::Text>("progressText");
    /// Its children are the cards.
    engine::Node& QuestPanel = Add("QuestPanel");
    /// The level can be ended although cards remain.
    engine::Node& levelCompleteAvailable = Add("levelCompleteAvailable");
    ui::Button& earlyLevelCompleteButton =
        levelCompleteAvailable.Add<ui::Button>("earlyLevelCompleteButton");
    /// Every quest of the level is collected.
    engine::Node& levelCompletePanel = Add("levelCompletePanel");
    ui::Button& fullLevelCompleteButton =
        levelCompletePanel.Add<ui::Button>("fullLevelCompleteButton");
    ui::Widget& questAreaBlocker = Add<ui::Widget>("questAreaBlocker");
    ui::Widget& collectingCashPanel = Add<ui::Widget>("collectingCashPanel");
    ui::Widget& noMoreContent = Add<ui::Widget>("noMoreContent");
};

/// Repeats a finished quest and its chest; closing it opens the chest.
class QuestRecapWindow : public ui::Window {
public:
    QuestRecapWindow() : Window("progression/QuestRecap", ui::Layer::Popup) {}

    ui::Text& recapGoal = Add<ui::Text>("recapGoal");
    ui::Image& recapRewardIcon = Add<ui::Image>("recapRewardIcon");
    ui::Button& recapButton = Add<ui::Button>("recapButton");
};

/// Explains a running quest, with its progress and its reward.
class CurrentTaskWindow : public ui::Window {
public:
    CurrentTaskWindow() : Window("progression/CurrentTask", ui::Layer::Popup) {}

    ui::Image& currentTaskTarget = Add<ui::Image>("currentTaskTarget");
    ui::Text& currentTaskName = Add<ui::Text>("currentTaskName");
    ui::Text& currentTaskDescription = Add<ui::Text>("currentTaskDescription");
    engine::Node& currentTaskProgressBar = Add("currentTaskProgressBar");
    ui::Slider& currentTaskProgress = currentTaskProgressBar.Add<ui::Slider>("currentTaskProgress");
    ui::Text& currentProgressText = Add<ui::Text>("currentProgressText");
    ui::Image& currentRewardIcon = Add<ui::Image>("currentRewardIcon");
    ui::Text& currentReward = Add<ui::Text>("currentReward");
    ui::Button& goButton = Add<ui::Button>("goButton");
    ui::Button& currentTaskCollectButton = Add<ui::Button>("currentTaskCollectButton");
};

} // namespace game
