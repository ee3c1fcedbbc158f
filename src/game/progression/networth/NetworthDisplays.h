#pragma once

#include "engine/ui/Window.h"

namespace game {

/// Celebrates a new rank: the titles first, then what it unlocks, then the chest.
class RankUpWindow : public ui::Window {
public:
    RankUpWindow();

    /// `rank` is the one being left.
    void Open(int rank, const std::string& chestImage);
    void Close();

    engine::Node& cardGroup = Add("cardGroup");
    engine::Node& rewardGroup = Add("rewardGroup");
    ui::Button& collectButton = rewardGroup.Add<ui::Button>("collectButton");

private:
    ui::Text& oldRankText = Add<ui::Text>("oldRankText");
    ui::Text& newRankText = Add<ui::Text>("newRankText");
    ui::Image& chestIcon = rewardGroup.Add<ui::Image>("chestIcon");
};

/// The toast that tells how much net worth an upgrade has added.
class AddedNetworth : public ui::Window {
public:
    AddedNetworth();

    void Announce(double amount, const std::string& title);

private:
    ui::Text& amountText = Add<ui::Text>("amountText");
    ui::Text& titleText = Add<ui::Text>("titleText");
    ui::Text& levelText = Add<ui::Text>("levelText");
};

} // namespace game
