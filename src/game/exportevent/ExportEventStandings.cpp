/*
 * Shows the running race's standings. Opening the window asks the backend for fresh data, at most
 * once in a short span after an answer, and meanwhile reveals the tiers one by one from the data
 * already held. Both the answer and the end of the reveal lead to UpdateUIWithPlayerData, which
 * finds the player's row, fills in every row and places the markers beside it. The rows and
 * markers are children of the scroll view and are held here by plain pointers, so BuildRanks
 * resets the pointers whenever it empties the view.
 */
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/MoneyFormat.h"
#include "game/exportevent/ExportEvent.h"
#include "game/exportevent/TierTitles.h"
#include "game/rewards/tiles/CloudReward.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

namespace game {
namespace {

using namespace ExportEventRecords;

// Seconds after an answer during which an unforced request is dropped.
constexpr double requestGate = 5;
constexpr double revealStep = 0.15;
constexpr int positionsShown = 100;
/// The shortest display name shown; a shorter one gives way to the player's id.
constexpr std::size_t shortestName = 4;

} // namespace

/// The row's index shifts as the marker leaves its place.
void ExportEvent::PlaceBeside(engine::Node& marker, const engine::Node& row, bool above) {
    // With the row at 3 and the marker at 0, removing the marker moves the row to 2. Placed above,
    // the marker goes to 3 - 1 = 2 and the row returns to 3; placed below, it goes to 3 and the
    // row stays at 2. A marker that stands after the row does not move it, so nothing is taken
    // off.
    const int shift = marker.SiblingIndex() < row.SiblingIndex() ? 1 : 0;
    marker.SetSiblingIndex(row.SiblingIndex() - shift + (above ? 0 : 1));
}

// Changes the caller's value, so 0 becomes 10 in the record itself and a later refresh shows the
// same 10.
void ExportEvent::ShownAmount(std::int64_t& amount) {
    // A marker never says that nothing is needed; the record keeps what it showed.
    constexpr std::int64_t shownForNone = 10;
    if (amount == 0) {
        amount = shownForNone;
    }
}

void ExportEvent::GetTrainEventData(bool force) {
    if (!IsOpenToPlayer()) {
        return;
    }
    // After an answer at second 100, a request at 105 is still dropped and one at 106 goes out.
    // The time is taken when an answer arrives, so a failed call does not hold back the next one.
    if (!force && lastUpdated && engine::GameTime() - *lastUpdated <= requestGate) {
        return;
    }
    PlayFabController::PFC->CallFunction(
        this, "GetActiveTrainEventData", engine::Json::object(),
        [this](const platform::FunctionResult& answer) { OnTrainEventData(answer.result); },
        [](const platform::BackendError& error) {
            PlayFabController::PFC->SendErrorToDiscord(FormatApiError(error), "GetTrainEventData");
        });
}

// Takes in an answer. An empty or unreadable one keeps the former standings but still counts as
// received, for haveTrainData and for the request gate.
void ExportEvent::OnTrainEventData(const engine::Json& result) {
    haveTrainData = true;
    if (!result.is_null()) {
        if (auto parsed = engine::TryFromJson<TrainEventDataResult>(result)) {
            trainEventData = std::move(*parsed);
        }
    }
    lastUpdated = engine::GameTime();
    // While no claim is on offer, each answer is also a chance to find the results of a race that
    // has ended.
    if (!unclaimedRewardsSet) {
        ReadRaceResults();
    }
    UpdateUIWithPlayerData();
}

std::string ExportEvent::PlayerName() const {
    const PlayFabController& gateway = *PlayFabController::PFC;
    return gateway.displayName.size() >= shortestName ? gateway.displayName : gateway.playFabID;
}

// Rebuilds the rows from Ranks. ranksBuilt is down while the rows are being replaced.
void ExportEvent::BuildRanks() {
    ranksBuilt = false;
    LoadedRanksList.clear();
    playersEventRank = nullptr;
    // This destroys the markers along with the rows, so their pointers are cleared too and
    // PlaceMarkers makes new ones when needed.
    ranksScroll.DestroyChildren();
    loadedToAdvancePrefab = nullptr;
    loadedToDevancePrefab = nullptr;
    for (const EventRewards& tier : Ranks) {
        EventRank& row =
            ranksScroll.Add<EventRank>("Rank " + tier.Title, tier.Title, tier.Subtitle);
        row.RewardsClicked.Subscribe(this, &ExportEvent::OnRewardsClick);
        LoadedRanksList.push_back(&row);
    }
    ranksBuilt = true;
}

void ExportEvent::OnOpenTrainEvent() {
    // A waiting claim comes first; the standings open only once it is settled.
    if (unclaimedRewards) {
        rewardClaimWindow.SetEnabled(true);
        return;
    }
    AudioPlayer::menuOpenFX();
    mainTrainEventWindow.SetEnabled(true);
    buttonCTA.SetActive(false);
    // The answer comes later, so the reveal below starts with the standings held now.
    GetTrainEventData(false);
    CycleAllRanks();
    SetSeasonalButton();
}

void ExportEvent::CycleAllRanks() {
    for (EventRank* row : LoadedRanksList) {
        row->SetActive(false);
    }
    // The rows were just hidden, so this hides the markers as well; they return with the update at
    // the end of the reveal.
    PlaceMarkers();
    // A window opened again during a reveal starts it over, and the earlier run must not go on
    // beside it.
    reveal.Stop();
    reveal = StartRoutine(EnableRanks());
}

engine::Routine ExportEvent::EnableRanks() {
    for (EventRank* row : LoadedRanksList) {
        row->SetActive(true);
        AudioPlayer::RandomCardFX();
        co_await engine::Seconds{revealStep};
    }
    UpdateUIWithPlayerData();
}

void ExportEvent::UpdateUIWithPlayerData() {
    // Without a current race the data is kept but nothing on screen changes.
    if (!currentEvent) {
        return;
    }
    playersEventRank = nullptr;
    for (EventRank* row : LoadedRanksList) {
        row->isPlayerRank = false;
        if (row->rank == trainEventData.EventRank) {
            row->isPlayerRank = true;
            row->playerStat = trainEventData.PlayerStat;
            row->playerPosition = trainEventData.PlayerPosition;
            playersEventRank = row;
        }
        row->PlayerRankUpdate(trainEventData.Top5, trainEventData.Top5Stats, PlayerName());
    }
    // The first title known is taken over silently; only a later change of tier raises the call
    // for attention on the button.
    if (currentPlayerRankTitle.empty()) {
        currentPlayerRankTitle = trainEventData.EventRank;
    }
    if (currentPlayerRankTitle != trainEventData.EventRank) {
        currentPlayerRankTitle = trainEventData.EventRank;
        buttonCTA.SetActive(true);
    }
    playersRankText.SetText(
        trainEventData.PlayerStat <= 0 ? std::string()
        : trainEventData.PlayerPosition <= positionsShown
            ? platform::Translate(
                  "ExportPosition",
                  {{"position", platform::GroupedNumber(trainEventData.PlayerPosition)}})
            : TierTitleText(trainEventData.EventRank));
    PlaceMarkers();
    if (playersEventRank) {
        ranksScroll.ScrollTo(*playersEventRank);
    }
}

/// The marker of the tier ahead sits just above the player's row, that of the tier behind just
/// below it; neither shows without points, and none leads past the first or trails the last.
void ExportEvent::PlaceMarkers() {
    const TrainEventDataResult& data = trainEventData;
    // Holds only if the player's row was found, so ahead and behind both imply that
    // playersEventRank is set.
    const bool scored = eventIsActive && playersEventRank && data.PlayerStat > 0;
    const bool ahead = scored && data.EventRank.find("1st") == std::string::npos;
    const bool behind = scored && data.EventRank.find("Top 100%") == std::string::npos;
    if (ahead && !loadedToAdvancePrefab) {
        loadedToAdvancePrefab = &ranksScroll.Add<ui::Text>("toAdvance");
        loadedToAdvancePrefab->SetView("exportevent/Marker");
        loadedToAdvancePrefab->SetTrait("ahead", engine::Trait(true));
    }
    if (behind && !loadedToDevancePrefab) {
        loadedToDevancePrefab = &ranksScroll.Add<ui::Text>("toDevance");
        loadedToDevancePrefab->SetView("exportevent/Marker");
        loadedToDevancePrefab->SetTrait("ahead", engine::Trait(false));
    }
    if (loadedToAdvancePrefab) {
        // The check of ahead comes first and keeps a missing row from being read. A row not yet
        // revealed keeps its marker hidden.
        loadedToAdvancePrefab->SetActive(ahead && playersEventRank->IsActive());
        if (ahead) {
            ShownAmount(trainEventData.AmountToNextRank);
            loadedToAdvancePrefab->SetText(platform::TranslateCount(
                "ExportNeededToAdvance", static_cast<double>(trainEventData.AmountToNextRank)));
            PlaceBeside(*loadedToAdvancePrefab, *playersEventRank, true);
        }
    }
    if (loadedToDevancePrefab) {
        loadedToDevancePrefab->SetActive(behind && playersEventRank->IsActive());
        if (behind) {
            ShownAmount(trainEventData.AmountToPreviousRank);
            loadedToDevancePrefab->SetText(
                platform::TranslateCount("ExportLeadOverPrevious",
                                         static_cast<double>(trainEventData.AmountToPreviousRank)));
            // PlaceBeside reads the positions afresh, so the marker just put above the row is
            // already counted: the order becomes marker ahead, player's row, marker behind.
            PlaceBeside(*loadedToDevancePrefab, *playersEventRank, false);
        }
    }
}

void ExportEvent::OnRewardsClick(const std::string& title) {
    const auto tier = std::ranges::find(Ranks, title, &EventRewards::Title);
    if (tier != Ranks.end()) {
        ShowTierRewards(*tier, title);
    }
}

// Fills the popup for one tier; the race's rows and the season's rows both use it.
void ExportEvent::ShowTierRewards(const EventRewards& tier, const std::string& title) {
    rewardsPanel.DestroyChildren();
    rewardsTitleText.SetText(TierTitleText(title));
    rewardsClaimText.SetText(
        platform::Translate("ExportFinishInToClaim", {{"rank", TierTitleText(title)}}));
    rewardsValueText.SetText(MoneyFormat::FormatNumber(tier.RewardValue));
    // The total value is shown only where there is more than one reward.
    rewardsValueText.SetActive(tier.Rewards.size() > 1);
    for (const EventRewardInfo& reward : tier.Rewards) {
        CloudReward& tile = rewardsPanel.Add<CloudReward>("Reward " + reward.ItemName);
        tile.displayOnly = true;
        tile.Set(reward.ItemName, reward.Quantity, reward.Rarity);
    }
    rewardsPopup.SetEnabled(true);
}

} // namespace game
