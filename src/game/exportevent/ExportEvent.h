#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"
#include "game/core/Formatting.h"
#include "game/exportevent/EventRank.h"
#include "game/exportevent/ExportRecords.h"
#include "game/factory/ServerClock.h"

#include <optional>

namespace game {

class BottomBarController;

/// The export event: a race of train shipments on the backend's schedule. It finds the running or
/// next race on the server's clock and counts down to its start or end, shows the standings with
/// their tiers, offers the rewards of an ended race for claiming, and keeps the seasonal board and
/// the claims of ended seasons.
class ExportEvent : public engine::Component {
public:
    using EventObject = ExportEventRecords::EventObject;
    using EventRewards = ExportEventRecords::EventRewards;
    using EventRewardInfo = ExportEventRecords::EventRewardInfo;
    using TrainEventRewardsData = ExportEventRecords::TrainEventRewardsData;

    /// The entry button and its countdown are made in the bottom bar.
    explicit ExportEvent(BottomBarController& bar);

    // --- The schedule (the state of the countdown) ---
    std::optional<EventObject> currentEvent;
    int EventNumber = 0;
    engine::DateTime StartDate;
    engine::DateTime EndDate;
    /// Seconds to the running race's end, or to the next one's start while waiting.
    double timeRemaining = 0;
    bool eventIsActive = false;
    bool waitingForNextEvent = false;
    bool currentEventRetrieved = false;
    std::vector<EventRewards> Ranks;
    /// Both are raised as the Parts of the depot's lanes expect: started on every search that finds
    /// a race running, ended once when its countdown reaches zero.
    engine::Event ExportEventStarted;
    engine::Event ExportEventEnded;

    /// Searches the schedule at that time for the first race that runs or is to come.
    void FindCurrentEvent(engine::DateTime now);
    void OnOpenTrainEvent();
    void CloseTrainEvent();

    // --- Claims ---
    bool unclaimedRewards = false;
    bool unclaimedRewardsSet = false;
    int unclaimedRewardsEventNumber = 0;
    std::vector<TrainEventRewardsData> TrainEventsRewardsDataList;
    void ProcessCompletedTrainEvents();
    void CheckForRewardsToClaim();
    /// Claims the ended race on offer; the ended live events' claim button sends it too.
    void OnClaimRewards();

    // --- Seasons ---
    std::optional<ExportEventRecords::SeasonalExport> thisSeasonalData;
    double seasonalTimeLeft = 0;
    int SeasonalRewardsToClaim = 0;
    bool claimingSeasonal = false;
    void OpenSeasonalLeaderboard();

protected:
    void Start() override;
    void Update() override;

private:
    // ExportEvent.cpp: start-up, countdown and the ended state.
    void SearchOnServerTime();
    void RunCountdown(float deltaTime);
    void RunEndedState(float deltaTime);
    void ShowEntry();
    bool IsOpenToPlayer() const;
    bool TakesTheBarsPlace() const;

    // ExportEventStandings.cpp
    void GetTrainEventData(bool force);
    void OnTrainEventData(const engine::Json& result);
    void BuildRanks();
    void CycleAllRanks();
    engine::Routine EnableRanks();
    void CycleAllRanksSeasonal();
    engine::Routine EnableRanksSeasonal();
    void UpdateUIWithPlayerData();
    void PlaceMarkers();
    void OnRewardsClick(const std::string& title);
    void ShowTierRewards(const EventRewards& tier, const std::string& title);
    std::string PlayerName() const;
    static void ShownAmount(std::int64_t& amount);
    /// Puts a marker just above or just below a row.
    static void PlaceBeside(engine::Node& marker, const engine::Node& row, bool above);

    // ExportEventClaims.cpp
    void ReadRaceResults();
    void OnClaimAnswer(const platform::FunctionResult& answer);
    void ShowGranted(const std::vector<EventRewardInfo>& rewards);
    void CloseGranted();
    void ClaimRewardEvent();
    static bool IsCredited(int eventNumber);
    static void MarkCredited(int eventNumber);

    // ExportEventSeasons.cpp
    void InitializeSeasonalLeaderboard(engine::DateTime now);
    void CheckSeasonalLeaderboardRewards();
    void GetReadOnlySeasonalRewards();
    void SetSeasonalButton();
    void LoadSeasonalLeaderboard();
    void UpdateSeasonalUIWithPlayerData();
    void CloseSeasonalLeaderboard();
    void TryClaimSeasonalRewards();
    void OpenItemDrops(const std::vector<EventRewardInfo>& rewards, bool large,
                       const std::string& description);
    void CloseSeasonalClaim();

    ServerClock& clock = Add<ServerClock>("Clock", 5);

    // The entry in the bottom bar.
    BottomBarController& bar;
    ui::Button& trainEventActiveButton;
    ui::Text& trainEventTimeText;
    ui::Text& claimButton;
    ui::Text& trainEventLocked;

    // Countdown
    bool initialLoad = true;
    /// The countdown runs from the first search that finds a race running or to come.
    bool trainEventNextOrActive = false;
    bool searching = false;
    bool refreshData = false;
    float refreshDataTimer = 0;
    /// The countdowns' texts as last shown, so that a frame within the same second fills no term.
    std::string shownTimeLeft;
    /// What the shown countdowns were made from.
    std::optional<TimeLeftKey> timeLeftKey;
    std::optional<TimeLeftKey> seasonalTimeLeftKey;
    bool shownWaiting = false;
    std::string shownSeasonalTimeLeft;
    /// Whether the bottom bar was last told that the race takes its place; only the race tells it.
    std::optional<bool> shownInBarsPlace;
    bool eventEndedLive = false;
    bool eventEndedLiveTimerActive = false;
    float eventEndedLiveTimer = 0;
    bool haveTrainData = false;
    bool havePlayerData = false;
    bool ranksBuilt = false;

    // The standings window
    ui::Window& mainTrainEventWindow =
        Add<ui::Window>("mainTrainEventWindow", "exportevent/Standings", ui::Layer::Screen);
    ui::Text& timeRemainingText = mainTrainEventWindow.Add<ui::Text>("timeRemainingText");
    ui::Text& playersRankText = mainTrainEventWindow.Add<ui::Text>("playersRankText");
    ui::Text& buttonCTA = mainTrainEventWindow.Add<ui::Text>("buttonCTA", "!");
    ui::Button& coinsButton = mainTrainEventWindow.Add<ui::Button>("coinsButton");
    ui::Button& seasonalButton = mainTrainEventWindow.Add<ui::Button>("seasonalButton");
    ui::Text& openSeasonalButtonText = seasonalButton.Add<ui::Text>("openSeasonalButtonText");
    ui::Text& seasonalLeaderboardButtonCta =
        seasonalButton.Add<ui::Text>("seasonalLeaderboardButtonCta", "!");
    ui::ScrollView& ranksScroll = mainTrainEventWindow.Add<ui::ScrollView>("ranksScroll");
    std::vector<EventRank*> LoadedRanksList;
    EventRank* playersEventRank = nullptr;
    ui::Text* loadedToAdvancePrefab = nullptr;
    ui::Text* loadedToDevancePrefab = nullptr;
    ExportEventRecords::TrainEventDataResult trainEventData;
    std::string currentPlayerRankTitle;
    std::optional<double> lastUpdated;
    engine::RoutineHandle reveal;
    engine::RoutineHandle seasonalReveal;

    // The tier's rewards, and what the points are
    ui::Window& rewardsPopup =
        Add<ui::Window>("tierRewardsPopup", "exportevent/TierRewards", ui::Layer::Popup);
    ui::Text& rewardsTitleText = rewardsPopup.Add<ui::Text>("rewardsTitleText");
    ui::Text& rewardsClaimText = rewardsPopup.Add<ui::Text>("rewardsClaimText");
    ui::Text& rewardsValueText = rewardsPopup.Add<ui::Text>("rewardsValueText");
    engine::Node& rewardsPanel = rewardsPopup.Add("rewardsPanel");
    ui::Window& coinsPopup =
        Add<ui::Window>("coinsPopup", "exportevent/PointsInfo", ui::Layer::Popup);
    ui::Text& eventNotStartedText = coinsPopup.Add<ui::Text>("eventNotStartedText");

    // The claim of an ended race
    TrainEventRewardsData claimRewardData;
    ui::Window& rewardClaimWindow =
        Add<ui::Window>("rewardClaimWindow", "exportevent/RaceClaim", ui::Layer::Popup);
    ui::Text& claimRewardsTitleText = rewardClaimWindow.Add<ui::Text>("claimRewardsTitleText");
    ui::Text& claimDescriptionText = rewardClaimWindow.Add<ui::Text>("claimDescriptionText");
    ui::Text& claimRewardsValueText = rewardClaimWindow.Add<ui::Text>("claimRewardsValueText");
    engine::Node& claimFourRewardsRewardPanel = rewardClaimWindow.Add("claimRewardPanel");
    ui::Button& claimRewardsButton = rewardClaimWindow.Add<ui::Button>("claimRewardsButton");
    ui::Text& claimLoading = rewardClaimWindow.Add<ui::Text>("claimLoading");
    ui::Window& grantedWindow =
        Add<ui::Window>("grantedRewards", "exportevent/Granted", ui::Layer::Popup);
    engine::Node& puffRewardPanel = grantedWindow.Add("puffRewardPanel");
    std::vector<EventRewardInfo> grantedRewards;
    std::optional<int> creditedEventNumber;

    // The seasonal board
    ui::Window& seasonalWindow =
        Add<ui::Window>("seasonalWindow", "exportevent/SeasonBoard", ui::Layer::Screen);
    ui::Text& seasonalTitle = seasonalWindow.Add<ui::Text>("seasonalTitle");
    ui::Text& seasonalTimeLeftText = seasonalWindow.Add<ui::Text>("seasonalTimeLeftText");
    ui::Text& seasonalRankText = seasonalWindow.Add<ui::Text>("seasonalRankText");
    ui::ScrollView& seasonalranksScroll = seasonalWindow.Add<ui::ScrollView>("seasonalranksScroll");
    ui::Text& seasonalLeaderboardLoading =
        seasonalWindow.Add<ui::Text>("seasonalLeaderboardLoading");
    std::vector<EventRank*> LoadedSeasonalRanksList;
    ui::Text* loadedSeasonalToAdvancePrefab = nullptr;
    std::optional<ExportEventRecords::TrainEventDataResult> seasonalResult;
    std::vector<ExportEventRecords::SeasonalExportRewardsData> SeasonalRewardsData;
    bool seasonalLeaderboardLoadRetried = false;

    // The claim of an ended season, with its short and large drop views
    ui::Window& seasonalRewardClaimWindow =
        Add<ui::Window>("seasonalRewardClaimWindow", "exportevent/SeasonClaim", ui::Layer::Popup);
    ui::Text& seasonalRewardClaimLoading =
        seasonalRewardClaimWindow.Add<ui::Text>("seasonalRewardClaimLoading");
    ui::Text& seasonalDropsDescription =
        seasonalRewardClaimWindow.Add<ui::Text>("dropsDescription");
    engine::Node& seasonalDropsPanel = seasonalRewardClaimWindow.Add("dropsPanel");
    bool largeDropsShown = false;
};

} // namespace game
