#pragma once

#include "engine/ui/Widgets.h"
#include "game/event/core/EventDefinition.h"

#include <optional>

namespace game {

/// One milestone of the event's progress track: its level, title and reward, shown as done, in
/// progress with the level's quests, or ahead of the player's event level. Its node is named
/// after the milestone's level, by which it finds its milestone.
class ProgressRankCard : public engine::Component {
public:
    ProgressRankCard();

    /// Redraws the card, once the event has loaded.
    void UpdateProgressRank();

    std::string itemId;
    std::optional<EventDataHandler::ProgressReward> thisProgressCard;

    /// The quests collected in the current event level and the quests of that level.
    static std::pair<int, int> LevelProgress(int level);

protected:
    void Start() override;

private:
    ui::Text& levelText = Add<ui::Text>("levelText");
    ui::Text& rankTitleText = Add<ui::Text>("rankTitleText");
    ui::Image& rewardIcon = Add<ui::Image>("rewardIcon");
    ui::Text& rewardQuantityText = Add<ui::Text>("rewardQuantityText");
    engine::Node& completedObject = Add("completedObject");
    engine::Node& progressObject = Add("progressObject");
    ui::Text& progressText = progressObject.Add<ui::Text>("progressText");
};

} // namespace game
