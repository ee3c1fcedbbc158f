#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/ProgressionRecords.h"
#include "game/progression/quests/QuestCard.h"
#include "game/progression/quests/QuestTexts.h"

namespace game {

/// One quest card. It measures its quest, moves it through "Pre", "Active", "Completed" and
/// "Collected", and has the server prepare its chest before the player may collect it.
class Quest : public QuestCard {
public:
    explicit Quest(MagnorClasses::QuestData quest);

    /// Acts on the state that the save holds for the quest.
    void SetState();
    /// The collect button.
    void CollectReward();
    /// Collecting from the current-task panel.
    void CollectQuestCloud();
    /// Draws the eye to the card for a few seconds.
    void Highlight();

    MagnorClasses::QuestData currentQuestdata;
    QuestTexts localTexts;
    /// The prepared chest; empty until the server has drawn it.
    std::vector<DisplayRewardModel> rewardsList;
    /// Its chest has been opened.
    bool collected = false;

    ui::Widget& ftueHand = Add<ui::Widget>("ftueHand");

protected:
    void Start() override;

private:
    /// The quest's entry in the save; null when its level is gone from there.
    std::string* StoredState() const;
    void Activate(std::string& state);
    void QuestCompleted();
    void QuestCollected();
    void Collect(std::string containerId);
    engine::Routine HighlightRoutine();
    engine::Routine PlaceHand();

    // --- Progress ---
    void ResetProgress(std::string& state);
    void SetSubscriptions();
    void FollowLine();
    void FollowUnlock();
    engine::Routine MonitorOwnedInvestments();
    void UpdateProgress();
    void ShowProgress(double amount);

    // --- The chest ---
    bool ValidateReward();
    void OnRewardValidationChange();
    engine::Routine CheckForRewards();
    engine::Routine BuildReward(bool forced);

    ui::Widget& questHighlight = Add<ui::Widget>("questHighlight");

    /// Reads what the quest counts, before its baseline; a flag counts as 0 or 1.
    std::function<double()> measure = [] { return 0.0; };
    double trueGoal = 0;
    /// What follows the amount in the progress text; nothing for a quest that shows no amount.
    std::optional<std::string> goalText;
    std::optional<double> shownAmount;
    int ownedInvestments = 0;
    bool runOnceTaskComplete = false;
    bool buildingRewards = false;
    bool buildAnswered = false;
};

} // namespace game
