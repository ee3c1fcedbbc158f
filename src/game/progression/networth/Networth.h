#pragma once

#include "engine/ui/Window.h"
#include "game/core/RewardModels.h"

namespace game {

class AddedNetworth;
class NetworthTutorial;
class RankUpWindow;

/// The ladder of ranks that the player climbs by spending cash, and its window. Reaching a rank's
/// goal earns a chest; once that is opened the rank rises and unlocks investments.
class Networth : public ui::Window {
public:
    Networth();

    /// As the server last told it, in whole thousands.
    double currentNetworth = 0;
    /// Empty for a rank that the ladder does not have.
    static std::string TitleOf(int rank);
    /// The net worth that it takes to leave the rank.
    static double GoalOf(int rank);

    // --- The ladder ---
    engine::Routine BuildRanks();
    void ActivateNetworthUpgrade();
    void CollectNetworthUpgrade();
    /// Raises the rank; started by the chest service once the rank's chest has been opened.
    engine::Routine CollectNetworthRewardCompleted();
    void CloudRedeemNetworthReward();

    // --- The window ---
    /// Closes the window when it is open.
    void OpenNetworthWindow();
    void CloseNetworthWindow();
    /// Leaves the main screen hidden.
    void DisableNetworthWindow() { SetEnabled(false); }

    // --- Announcing what an upgrade added ---
    void AddNetworthDisplay(double amount);
    /// Launches the particles that far from the middle of the screen.
    void NetworthFX(float x, float y);

protected:
    void Start() override;

private:
    void NetworthLoop();
    void CheckReminder(double goal);
    engine::Routine BuildReward();
    bool ValidateReward();
    void SetNetworthFields();
    void SetNetworthRank();
    /// The ladder's cards are made as the window is first shown once the ranks stand, as nothing
    /// shows or reads them before: a reload is spared 180 nodes.
    void MakeRankCards();

    /// The chest item of the present rank's reward.
    static std::string GetChestType();
    static std::string GetChestImageName();
    static int Rank();
    static bool IsAtTop() { return TitleOf(Rank() + 1).empty(); }

    ui::Text& titleText = Add<ui::Text>("titleText");
    ui::Text& currentRankText = Add<ui::Text>("currentRankText");
    ui::Text& progressTitle = Add<ui::Text>("progressTitle");
    ui::Slider& progressBar = Add<ui::Slider>("networthBar");
    ui::Text& progressText = Add<ui::Text>("networthText");
    ui::Image& rewardImage = Add<ui::Image>("rewardImage");
    ui::Button& readyButton = Add<ui::Button>("readyButton");
    ui::ScrollView& rankList = Add<ui::ScrollView>("rankList");

    RankUpWindow& rankUp;
    NetworthTutorial& tutorial;
    AddedNetworth& added;
    engine::Handle<ui::Window> reminder;

    bool ranksBuilt = false;
    bool cardsWanted = false;
    bool isReady = false;
    /// Once a goal has been reached in this scene, the server draws the chest as it is opened.
    bool onDemandChest = false;
    std::vector<DisplayRewardModel> rewardsList;
    float reminderTimer = 0;
    bool reminderHasRun = false;
};

} // namespace game
