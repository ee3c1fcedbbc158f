#pragma once

#include "engine/ui/Window.h"

namespace game {

/// The event's level-up panel. Once every quest of the level is collected and no other window is
/// open, it raises the event level, tells `OnLevelUp`'s listeners, reports the level's summary and
/// presents the upgrade cards that the new level makes available.
class EventLevelComplete : public ui::Window {
public:
    EventLevelComplete();

    /// Raised once per level-up, right after the level has risen.
    engine::Event OnLevelUp;
    /// Set by the quest handler when the level's quests are all collected.
    bool levelCompleteReady = false;
    bool levelCompleteActive = false;

    void SetLevelCompletePanel();
    void LevelCompleteCollected();
    /// The level summary of the level just completed, as a player event.
    void EventLevelSummaryEvent();

protected:
    void Update() override;

private:
    engine::Routine SpawnUnlockedCards(std::vector<std::string> cards);

    engine::Node& levelCompleteWindow = Add("levelCompleteWindow");
    ui::Text& levelUpRankText = Add<ui::Text>("levelUpRankText");
    engine::Node& productionCardGroup = Add("productionCardGroup");
    engine::Node& unlockedCardsContentPanel = productionCardGroup.Add("unlockedCardsContentPanel");
    ui::Text& newCardsText = productionCardGroup.Add<ui::Text>("newCardsText");
    ui::Text& congratsTextObject = Add<ui::Text>("congratsTextObject");
    ui::Button& levelUpButton = Add<ui::Button>("levelUpButton");
};

/// Whether no event window lies over the main view, by the event's window registry.
bool EventViewIsMain();

} // namespace game
