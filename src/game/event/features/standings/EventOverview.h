#pragma once

#include "engine/DateTime.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"
#include "game/event/core/EventCalendarRecords.h"
#include "game/factory/ServerClock.h"

#include <optional>

namespace game {

class EventRank;
class ProgressRankCard;

/// The answer of "GetMainEventData": the player's place in the running event.
struct MainEventRankingData {
    int Status = 0;
    int PlayerPosition = 0;
    std::int64_t PlayerStat = 0;
    std::string EventRank;
    std::string NextEventRank;
    std::int64_t AmountToNextRank = 0;
    int TotalPlayers = 0;
    bool IsComplete = false;
    std::vector<std::string> Top5;
    std::vector<std::int64_t> Top5Stats;

    ENGINE_RECORD(MainEventRankingData, Status, PlayerPosition, PlayerStat, EventRank,
                  NextEventRank, AmountToNextRank, TotalPlayers, IsComplete, Top5, Top5Stats);
};

/// The event's overview: it counts the event down on the server's clock and takes the player
/// home, once, when the time is up; it keeps the live leaderboard, a row per tier with the main
/// game's tier rows, refreshed every two minutes; and it holds the progress-reward track. The
/// server works out points, places and tiers; this only shows them.
class EventOverview : public engine::Component {
public:
    static inline engine::Instance<EventOverview> Instance;

    EventOverview();

    // --- Opened from the event screen's button ---
    void OpenEventOverview();
    void CloseEventOverview();
    void OnSwapButton();
    void CloseRewardPopUp();
    void UpdateProgressRanks();

    // --- The countdown ---
    /// As the window shows it, lowered once a second.
    float timeleft = 0;
    /// What decides the end, lowered by every frame.
    double eventTimeLeft = 0;
    bool timeSet = false;
    bool quitOnce = false;
    /// The time away of a partial reload, which the frames did not count.
    void LowerTimeLeft(double secondsAway);

    // --- The leaderboard ---
    bool leaderboardIsActive = false;
    MainEventRankingData mainEventRankingData;
    double refreshInterval = 120;
    double refreshCounter = 0;
    bool retrieving = false;
    std::vector<EventRank*> LoadedRanksList;
    std::vector<EventRankInfo> Ranks;
    EventRank* playersEventRank = nullptr;
    std::string currentPlayerRankTitle;
    /// Raised when the rows have been shown again after the leaderboard was opened.
    engine::Event RanksEnabled;

    void BuildRanks();
    void UpdateUIWithPlayerData();
    void OnRewardsClick(const std::string& title);
    void ToggleLeaderboardError(bool on);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine GetTimeLeft();
    engine::Routine GetMainEventData();
    engine::Routine EnableRanks();
    void CallGetMainEventData();
    void OnMainEventData(const engine::Json& result);
    void CycleAllRanks();
    /// After an answer the banner's trophy stands twice, after the rows' reveal once.
    void PlaceBanner(bool afterAnswer);
    void ShowCountdowns();
    std::string PlayerName() const;

    ServerClock& clock = Add<ServerClock>("Clock", 0);
    std::optional<MGN_EventInfo> eventInfo;
    std::optional<engine::DateTime> mainEventDataRetrieved;
    bool IsWaitingForServerTime = false;
    engine::DateTime ServerTimeNow;
    engine::RoutineHandle reveal;

    // The entry on the event screen, with the countdown that sits beside it.
    ui::Window& entry =
        Add<ui::Window>("eOverviewEntry", "event/standings/OverviewEntry", ui::Layer::Floating);
    ui::Button& openButton = entry.Add<ui::Button>("openButton");
    ui::Text& buttonCTA = openButton.Add<ui::Text>("buttonCTA", "!");
    ui::Text& eventEndsTextQuestArea = entry.Add<ui::Text>("eventEndsTextQuestArea");
    /// The whole second that the countdown beneath the trophy shows.
    double shownSecond = -1;

    // The window
    ui::Window& eventOverviewCanvas =
        Add<ui::Window>("eOverview", "event/standings/EventOverview", ui::Layer::Screen);
    ui::Text& timeRemainingText = eventOverviewCanvas.Add<ui::Text>("timeRemainingText");
    ui::Text& playerRankTextTopLeft = eventOverviewCanvas.Add<ui::Text>("playerRankTextTopLeft");
    ui::Text& playersRankText = eventOverviewCanvas.Add<ui::Text>("playersRankText");
    ui::Text& descriptionText = eventOverviewCanvas.Add<ui::Text>("descriptionText");
    ui::Button& swapButton = eventOverviewCanvas.Add<ui::Button>("swapButton");
    ui::Text& swapButtonText = swapButton.Add<ui::Text>("swapButtonText");
    ui::Text& swapButtonCTA = swapButton.Add<ui::Text>("swapButtonCTA", "!");
    engine::Node& mainProgressObject = eventOverviewCanvas.Add("mainProgressObject");
    engine::Node& mainLeaderboardObject = eventOverviewCanvas.Add("mainLeaderboardObject");
    ui::ScrollView& ranksScroll = mainLeaderboardObject.Add<ui::ScrollView>("ranksScroll");
    ui::Text& leaderboardError = mainLeaderboardObject.Add<ui::Text>("leaderboardError");
    ui::Text* banner = nullptr;
    std::vector<ProgressRankCard*> progressRanks;

    // The tier's rewards, in the main game's pop-up
    ui::Window& rewardsPopUpWindow =
        Add<ui::Window>("eTierRewards", "exportevent/TierRewards", ui::Layer::Popup);
    ui::Text& rewardsTitleText = rewardsPopUpWindow.Add<ui::Text>("rewardsTitleText");
    ui::Text& rewardsClaimText = rewardsPopUpWindow.Add<ui::Text>("rewardsClaimText");
    ui::Text& rewardsValueText = rewardsPopUpWindow.Add<ui::Text>("rewardsValueText");
    engine::Node& rewardsPanel = rewardsPopUpWindow.Add("rewardsPanel");
};

} // namespace game
