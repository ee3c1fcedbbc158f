#pragma once

#include "engine/ui/Widgets.h"

namespace game {

/// One tier row of the race's standings or of the seasonal board. It shows the tier, and the
/// player's points and position when the player stands in it, or a leader's name and points.
class EventRank : public engine::Component {
public:
    EventRank(std::string title, std::string subtitle);

    const std::string rank;
    const std::string subtitle;
    bool isPlayerRank = false;
    std::int64_t playerStat = 0;
    int playerPosition = 9999999;

    /// The player's look, or the plain one; then a leader's name over it for the five first tiers.
    void PlayerRankUpdate(const std::vector<std::string>& top5,
                          const std::vector<std::int64_t>& top5Stats,
                          const std::string& playerName);
    /// Hides the points, the position and any name.
    void Clear();

    engine::EventOf<const std::string&> RewardsClicked;

private:
    void ShowPoints(std::int64_t points);

    ui::Button& rewardsButton = Add<ui::Button>("rewardsButton");
    ui::Text& rankTitleText = Add<ui::Text>("rankTitleText");
    ui::Text& subTitleText = Add<ui::Text>("subTitleText");
    ui::Text& displayNameText = Add<ui::Text>("displayNameText");
    engine::Node& playerStatGroup = Add("playerStatGroup");
    ui::Text& playerStatText = playerStatGroup.Add<ui::Text>("playerStatText");
    engine::Node& playerPositionGroup = Add("playerPositionGroup");
    ui::Text& playerPositionText = playerPositionGroup.Add<ui::Text>("playerPositionText");
};

} // namespace game
