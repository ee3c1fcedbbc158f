/*
 * Declares the tile that ties a card from a book to its widgets, redrawn through Refresh.
 */
#pragma once

#include "game/cards/CardProgress.h"
#include "game/cards/ChainCard.h"

namespace game {

/// One card's tile in the chain window.
class ChainUpgrade : public engine::Component {
public:
    explicit ChainUpgrade(std::string_view catalogId, const CardBook& book = MainCardBook());

    void OnClick();

protected:
    void OnCreate() override;

private:
    void Refresh();
    // Initialised before the constructor body, which reads its info to fill the widgets.
    const ChainCard card;

    ui::Button& mainButton = Add<ui::Button>("mainButton");
    ui::Image& icon = Add<ui::Image>("icon");
    ui::Text& nameText = Add<ui::Text>("nameText");
    ui::Text& unavailableText = Add<ui::Text>("unavailableText");
    // Parent of the level, progress and banner, so that one switch hides all three.
    engine::Node& availableGroup = Add("availableGroup");
    ui::Text& levelText = availableGroup.Add<ui::Text>("levelText");
    CardProgress& progress = availableGroup.Add<CardProgress>("progress");
    ui::Image& newBanner = availableGroup.Add<ui::Image>("newBanner");
};

} // namespace game
