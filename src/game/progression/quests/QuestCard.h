#pragma once

#include "engine/ui/Widgets.h"

namespace game {

/// The parts of a quest card, which the main game's quests and the live event's show alike: the
/// card's view finds them by these names, and each kind of quest fills them from its own record.
class QuestCard : public engine::Component {
public:
    ui::Button& activePanel = Add<ui::Button>("ActivePanel");
    ui::Image& questImage = activePanel.Add<ui::Image>("QuestImage");
    ui::Text& questDescriptionText = activePanel.Add<ui::Text>("QuestDescriptionText");
    ui::Slider& progressSlider = activePanel.Add<ui::Slider>("ProgressBar");
    ui::Text& questProgressText = progressSlider.Add<ui::Text>("QuestProgressText");
    engine::Node& completedPanel = Add("CompletePanel");
    ui::Image& rewardImage = completedPanel.Add<ui::Image>("RewardImage");
    ui::Button& collectButton = completedPanel.Add<ui::Button>("collectButton");
};

} // namespace game
