#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"
#include "game/event/features/claims/EventClaimRecords.h"
#include "platform/backend/BackendRecords.h"

namespace game {

class ExportEvent;

/// Settles the live events that have ended and claims what the player earned there, back in the
/// main game. It has the backend process the ended events with a growing pause until it reports
/// them done, scans the summaries every 3 s for progress and rank rewards still to claim, and
/// shows one claim button for them and for an ended export race. A claimed list stays in the main
/// save until every tile of it has been collected, and is shown again at the next start.
class EventRewardsHandler : public engine::Component {
public:
    EventRewardsHandler();

    void OnClaimButton();

    // --- Settling ---
    bool CompletedEventsChecked = false;
    bool waitingForServer = false;
    int retries = 0;
    /// The processing routine's pause, doubled after each.
    int delay = 5;

    // --- The claims ---
    bool ProgressRewardsToClaim = false;
    bool RankRewardsToClaim = false;
    /// Set once the summaries have been read; cleared while a claim's answer is read again.
    bool RewardsChecked = false;
    std::vector<EventClaims::EventSummary> Summaries;

    // --- The reward windows ---
    void OpenItemDrops(const std::vector<EventClaims::EventRewardInfo>& rewards,
                       const std::string& storedKey, bool unclaimed);
    void CloseSeasonalClaim();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine CheckProcessCompletedEvents();
    engine::Routine CheckForRewardsToClaim();
    engine::Routine CheckForUnclaimedRewards();
    void ProcessCompletedEvents();
    void ReadSummaries(std::function<void()> then);
    void ScanSummaries();
    /// A summary whose claim was answered but not yet taken into this save counts as unclaimed:
    /// its claim is sent again and answered as the first time.
    bool IsOpen(const EventClaims::EventSummary& summary, bool progress) const;
    void ClaimMainRewards(bool progress);
    void OnClaimAnswer(const platform::FunctionResult& answer, bool progress, int instanceId,
                       int shownNumber);
    void ShowLoading(bool shown);

    engine::Handle<ExportEvent> exportEvent;

    // The claim button and the wait
    ui::Window& claimEntry =
        Add<ui::Window>("eventClaimEntry", "event/standings/ClaimEntry", ui::Layer::Bars);
    ui::Button& mainClaimButton = claimEntry.Add<ui::Button>("mainClaimButton");
    ui::Window& claimLoading =
        Add<ui::Window>("eventClaimLoading", "event/standings/ClaimLoading", ui::Layer::System);
    ui::Text& claimToast = claimLoading.Add<ui::Text>("claimToast");

    // The main game's reward-claim window, short for fewer than five tiles, large for more
    ui::Window& seasonalRewardClaimCanvas =
        Add<ui::Window>("eventRewardClaimWindow", "exportevent/SeasonClaim", ui::Layer::Popup);
    ui::Text& seasonalRewardClaimLoading =
        seasonalRewardClaimCanvas.Add<ui::Text>("seasonalRewardClaimLoading");
    ui::Text& dropsDescription = seasonalRewardClaimCanvas.Add<ui::Text>("dropsDescription");
    engine::Node& dropsPanel = seasonalRewardClaimCanvas.Add("dropsPanel");
    bool spawningLargeDrops = false;
};

} // namespace game
