#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/RewardModels.h"
#include "game/event/features/quests/EventQuestTexts.h"
#include "game/progression/quests/QuestCard.h"

#include <functional>

namespace game {

class EventQuestHandler;

/// One card of the event's quest panel, shown by the main game's quest card view. It counts its
/// quest against the event save, marks it completed, has the server build its chest, and once
/// the chest is collected queues the server's grant and leaves.
class EventQuest : public QuestCard {
public:
    EventQuest(EventQuests::EventQuestData quest, EventQuestHandler& handler);

    /// Acts on the state that the event save holds for the quest.
    void SetState();
    /// Gives the quest its baseline: "Active," and the counter's value for a counting kind.
    void ResetProgress();
    void UpdateProgress();
    /// The collect button; waits for the chest's contents.
    void CollectReward();
    /// Collecting from the current-task panel.
    void CollectQuestCloud();
    /// After a level-up the chest is built again for the new level.
    void OnPlayerLevelUp();

    EventQuests::EventQuestData quest;
    QuestTexts texts;
    std::vector<DisplayRewardModel> rewardsList;
    bool rewardsValid = false;
    /// Progress was at least 1 at the last evaluation.
    bool completed = false;
    /// Its chest has been handed to the chest service; it is not handed again.
    bool chestHanded = false;
    double thisProgress = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// The quest's entry in the event save; null when its level is gone from there.
    std::string* StoredState() const;
    void FollowKind();
    void QuestCompleted();
    void QuestCollected();
    bool ValidateReward();
    void OnRewardValidationChange();
    engine::Routine Init();
    engine::Routine BuildReward(bool forced);

    EventQuestHandler& handler;
    ui::Widget& questHighlight = Add<ui::Widget>("questHighlight");
    ui::Widget& ftueHand = Add<ui::Widget>("ftueHand");

    /// What the quest counts, before its baseline.
    std::function<double()> measure;
    /// A flag kind is done or not; it keeps no baseline and shows no amount.
    bool isFlag = false;
    /// What follows the amount in the progress text; none for a kind that shows no amount.
    std::optional<std::string> goalText;
    double trueGoal = 0;
    bool completedDataSet = false;
    bool runOnceTaskComplete = false;
    /// Its grant is queued: the chest is collected and nothing more may happen to the card.
    bool collected = false;
    bool buildAnswered = false;
};

} // namespace game
