/*
 * Runs the seasonal board and the claims of ended seasons. At the start the season containing the
 * server's time is picked, and the backend is asked to check the season results, which are then
 * read and counted; that count decides whether the seasonal button opens the board or claims a
 * season. The board loads its standings into seasonalResult, reveals its tiers one by one and only
 * then fills in the player's place. A claim shows its rewards as drops and reads the results
 * again, so the button follows what is left.
 */
#include "game/backend/PlayFabController.h"
#include "game/core/Formatting.h"
#include "game/core/GameHandler.h"
#include "game/core/MoneyFormat.h"
#include "game/exportevent/ExportEvent.h"
#include "game/exportevent/TierTitles.h"
#include "game/rewards/tiles/CloudReward.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/MainScreen.h"
#include "platform/Localization.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

// Seconds between one tier's appearance and the next.
constexpr double revealStep = 0.15;

using namespace ExportEventRecords;

constexpr const char* resultsKey = "SeasonalExportRewards";
// Four rewards open in the short view, five or more in the large one.
constexpr std::size_t shortViewRewards = 5;
// Up to this position the player's place is shown as a number, beyond it as the tier's title.
constexpr int positionsShown = 100;

void ShowTopBar(bool shown) {
    engine::Find<MainScreen>()->mainTopBarCanvas.SetEnabled(shown);
}

} // namespace

// Takes the first season whose span holds the given time, both ends included; where two seasons
// share a moment, the earlier in the list wins. With two hours left, seasonalTimeLeft becomes
// 7200. Outside all seasons the season fields stay as they were.
void ExportEvent::InitializeSeasonalLeaderboard(engine::DateTime now) {
    for (const SeasonalExport& season : seasonalExports->Seasons) {
        if (now >= season.SeasonStart && now <= season.SeasonEnd) {
            thisSeasonalData = season;
            seasonalTimeLeft = (season.SeasonEnd - now).TotalSeconds();
            seasonalTitle.SetText(SeasonNameText(season.Season));
            break;
        }
    }
    // Asked even when no season is running, since an ended season can still have rewards waiting.
    CheckSeasonalLeaderboardRewards();
}

void ExportEvent::CheckSeasonalLeaderboardRewards() {
    PlayFabController::PFC->CallFunction(
        this, "CheckSeasonalExportsRewards", engine::Json::object(),
        [this](const platform::FunctionResult&) { GetReadOnlySeasonalRewards(); },
        [](const platform::BackendError& error) {
            PlayFabController::PFC->SendErrorToDiscord(FormatFunctionError(error),
                                                       "CheckSeasonalExportsRewards");
        });
}

void ExportEvent::GetReadOnlySeasonalRewards() {
    platform::Backend().GetReadOnlyData(
        this, {resultsKey},
        [this](const platform::DataResult& result) {
            // Without an entry for the results, the count and the button stay as they are.
            const auto found = result.data.find(resultsKey);
            if (found == result.data.end()) {
                return;
            }
            if (auto list = engine::TryFromJsonText<std::vector<SeasonalExportRewardsData>>(
                    found->second)) {
                SeasonalRewardsData = std::move(*list);
            }
            // Counts the entries whose Claimed is false: of three seasons with one claimed, two
            // are left. After unreadable text the list held before is counted again.
            SeasonalRewardsToClaim = static_cast<int>(std::ranges::count(
                SeasonalRewardsData, false, &SeasonalExportRewardsData::Claimed));
            SetSeasonalButton();
        },
        [](const platform::BackendError& error) {
            engine::LogError("The season results could not be read: " + error.message);
        });
}

void ExportEvent::SetSeasonalButton() {
    openSeasonalButtonText.SetText(
        platform::Translate(SeasonalRewardsToClaim > 0 ? "CLAIM!" : "Seasonal Leaderboard"));
    seasonalLeaderboardButtonCta.SetActive(SeasonalRewardsToClaim > 0);
}

// Rewards that wait come before the board: while the count is above zero, this claims a season and
// does not open the window.
void ExportEvent::OpenSeasonalLeaderboard() {
    if (SeasonalRewardsToClaim > 0) {
        TryClaimSeasonalRewards();
        return;
    }
    // The rows are made on the first opening and kept for later ones, which only clear and refill
    // them.
    if (LoadedSeasonalRanksList.empty()) {
        for (const EventRewards& tier : trainEvents->Ranks) {
            EventRank& row = seasonalranksScroll.Add<EventRank>("Season " + tier.Title, tier.Title,
                                                                tier.Subtitle);
            // The row comes from the race's tiers, but its rewards are looked up by title in the
            // season's own tiers. The lookup happens at the click, so it uses the season held at
            // that moment.
            row.RewardsClicked.Subscribe(this, [this](const std::string& title) {
                if (!thisSeasonalData) {
                    return;
                }
                const auto& tiers = thisSeasonalData->Ranks;
                if (const auto tier = std::ranges::find(tiers, title, &EventRewards::Title);
                    tier != tiers.end()) {
                    ShowTierRewards(*tier, title);
                }
            });
            LoadedSeasonalRanksList.push_back(&row);
        }
    }
    AudioPlayer::menuOpenFX();
    seasonalWindow.SetEnabled(true);
    seasonalLeaderboardLoading.SetActive(true);
    // Empties the rows so that the last opening's standings do not show while the new ones load.
    for (EventRank* row : LoadedSeasonalRanksList) {
        row->Clear();
    }
    LoadSeasonalLeaderboard();
}

void ExportEvent::CloseSeasonalLeaderboard() {
    AudioPlayer::menuCloseFX();
    seasonalWindow.SetEnabled(false);
}

// Asks for the standings and sends the request once more after a failure. With
// seasonalLeaderboardLoadRetried raised, a further failure just takes the loading text away, so a
// backend that keeps failing is not asked without end.
void ExportEvent::LoadSeasonalLeaderboard() {
    const auto retry = [this] {
        if (!seasonalLeaderboardLoadRetried) {
            seasonalLeaderboardLoadRetried = true;
            LoadSeasonalLeaderboard();
        } else {
            seasonalLeaderboardLoading.SetActive(false);
        }
    };
    PlayFabController::PFC->CallFunction(
        this, "GetSeasonalLeaderboardData", {{"EventNumber", unclaimedRewardsEventNumber}},
        [this, retry](const platform::FunctionResult& answer) {
            auto parsed = engine::TryFromJson<TrainEventDataResult>(answer.result);
            // An empty or unreadable answer is treated like a failed call.
            if (answer.result.is_null() || !parsed) {
                retry();
                return;
            }
            // Must be stored before the reveal starts, as the steps that follow read
            // seasonalResult without checking it.
            seasonalResult = std::move(*parsed);
            seasonalLeaderboardLoading.SetActive(false);
            CycleAllRanksSeasonal();
        },
        [retry](const platform::BackendError&) { retry(); });
}

/// The tiers come in one after another, as the race's do, from the player's own.
void ExportEvent::CycleAllRanksSeasonal() {
    for (EventRank* row : LoadedSeasonalRanksList) {
        row->SetActive(false);
        row->Clear();
    }
    // The marker stays hidden during the reveal and comes back, if it applies, once the last tier
    // is in.
    if (loadedSeasonalToAdvancePrefab) {
        loadedSeasonalToAdvancePrefab->SetActive(false);
    }
    // Moves the view to the player's row before the reveal; the rows themselves appear in list
    // order.
    const auto own = std::ranges::find(LoadedSeasonalRanksList, seasonalResult->EventRank,
                                       [](const EventRank* row) { return row->rank; });
    if (own != LoadedSeasonalRanksList.end()) {
        seasonalranksScroll.ScrollTo(**own);
    }
    // Ends a reveal still under way, so that two do not run over the same rows.
    seasonalReveal.Stop();
    seasonalReveal = StartRoutine(EnableRanksSeasonal());
}

// Waits after each row, the last included, so four tiers take 0.6 seconds before the player's data
// is filled in.
engine::Routine ExportEvent::EnableRanksSeasonal() {
    for (EventRank* row : LoadedSeasonalRanksList) {
        row->SetActive(true);
        AudioPlayer::RandomCardFX();
        co_await engine::Seconds{revealStep};
    }
    UpdateSeasonalUIWithPlayerData();
}

void ExportEvent::UpdateSeasonalUIWithPlayerData() {
    // A reference, not a copy, so the amount that ShownAmount adjusts below is kept in
    // seasonalResult.
    TrainEventDataResult& result = *seasonalResult;
    EventRank* playerRow = nullptr;
    for (EventRank* row : LoadedSeasonalRanksList) {
        // The own tier is matched by title. Its row alone receives the player's points and
        // position, while the top five go to each row.
        row->isPlayerRank = row->rank == result.EventRank;
        if (row->isPlayerRank) {
            row->playerStat = result.PlayerStat;
            row->playerPosition = result.PlayerPosition;
            playerRow = row;
        }
        row->PlayerRankUpdate(result.Top5, result.Top5Stats, PlayerName());
    }
    if (currentPlayerRankTitle.empty() || currentPlayerRankTitle != result.EventRank) {
        currentPlayerRankTitle = result.EventRank;
    }
    // Without points the text is empty. Position 100 is shown as a number, position 101 as the
    // tier's title.
    seasonalRankText.SetText(
        result.PlayerStat <= 0 ? std::string()
        : result.PlayerPosition <= positionsShown
            ? platform::Translate("ExportPosition",
                                  {{"position", platform::GroupedNumber(result.PlayerPosition)}})
            : TierTitleText(result.EventRank));
    // The marker needs a row to stand beside, some points, and a tier ahead, which the first one
    // lacks.
    const bool ahead =
        playerRow && result.PlayerStat > 0 && result.EventRank.find("1st") == std::string::npos;
    // Made the first time it is needed and reused afterwards.
    if (ahead && !loadedSeasonalToAdvancePrefab) {
        loadedSeasonalToAdvancePrefab = &seasonalranksScroll.Add<ui::Text>("seasonToAdvance");
        loadedSeasonalToAdvancePrefab->SetView("exportevent/Marker");
        loadedSeasonalToAdvancePrefab->SetTrait("ahead", engine::Trait(true));
    }
    if (loadedSeasonalToAdvancePrefab) {
        loadedSeasonalToAdvancePrefab->SetActive(ahead);
        if (ahead) {
            ShownAmount(result.AmountToNextRank);
            loadedSeasonalToAdvancePrefab->SetText(platform::TranslateCount(
                "ExportNeededToAdvance", static_cast<double>(result.AmountToNextRank)));
            PlaceBeside(*loadedSeasonalToAdvancePrefab, *playerRow, true);
        }
    }
    if (playerRow) {
        seasonalranksScroll.ScrollTo(*playerRow);
    }
}

/// Claims the last unclaimed season of the list; each tap on the button claims one.
void ExportEvent::TryClaimSeasonalRewards() {
    claimingSeasonal = true;
    seasonalRewardClaimWindow.SetEnabled(true);
    seasonalRewardClaimLoading.SetActive(true);
    seasonalDropsDescription.SetText("");
    seasonalDropsPanel.DestroyChildren();
    // CloseSeasonalClaim brings the top bar back, so each way out of the claim has to go through
    // it.
    ShowTopBar(false);
    // Searches from the end: with claimed, open, open, claimed it finds the third entry.
    const auto last = std::ranges::find(SeasonalRewardsData.rbegin(), SeasonalRewardsData.rend(),
                                        false, &SeasonalExportRewardsData::Claimed);
    // A copy, because the list can be replaced by a new read before the answer arrives, and the
    // answer's text needs this season's position and tier. If no season is open, an empty record
    // is sent.
    const SeasonalExportRewardsData season =
        last == SeasonalRewardsData.rend() ? SeasonalExportRewardsData{} : *last;
    PlayFabController::PFC->CallFunction(
        this, "ClaimSeasonalExportsRewards",
        {{"SeasonToClaim", season.Season}, {"SeasonStartToClaim", season.SeasonStart.ToIso()}},
        [this, season](const platform::FunctionResult& answer) {
            seasonalLeaderboardLoading.SetActive(false);
            const auto rewards = engine::TryFromJson<std::vector<EventRewardInfo>>(answer.result);
            // An answer that does not parse or grants nothing has no drops to show, so the claim
            // closes.
            if (rewards && !rewards->empty()) {
                OpenItemDrops(*rewards, rewards->size() >= shortViewRewards,
                              platform::Translate(
                                  "ExportClaimPosition",
                                  {{"position", platform::GroupedNumber(season.FinalPosition)},
                                   {"rank", TierTitleText(season.FinalRank)}}));
            } else {
                CloseSeasonalClaim();
            }
            PlayFabController::PFC->GetPlayerInventory();
            // Reads the results again, so the claimed season leaves the count and the button
            // offers the next one or the board.
            GetReadOnlySeasonalRewards();
        },
        [this](const platform::BackendError& error) {
            PlayFabController::PFC->SendErrorToDiscord(FormatFunctionError(error),
                                                       "ClaimSeasonalExportsRewards");
            seasonalLeaderboardLoading.SetActive(false);
            CloseSeasonalClaim();
        });
}

/// The short view closes by its button; the large one closes itself when its last tile is taken.
void ExportEvent::OpenItemDrops(const std::vector<EventRewardInfo>& rewards, bool large,
                                const std::string& description) {
    seasonalRewardClaimWindow.SetEnabled(true);
    seasonalRewardClaimWindow.SetTrait("large", engine::Trait(large));
    seasonalDropsPanel.DestroyChildren();
    for (const EventRewardInfo& reward : rewards) {
        // Unlike the race's reward tiles, these are not marked displayOnly.
        seasonalDropsPanel.Add<CloudReward>("Reward " + reward.ItemName)
            .Set(reward.ItemName, reward.Quantity, reward.Rarity);
    }
    seasonalDropsDescription.SetText(description);
    seasonalRewardClaimLoading.SetActive(false);
    largeDropsShown = large;
}

// Undoes what TryClaimSeasonalRewards set up, for a finished claim as well as one that failed or
// brought nothing.
void ExportEvent::CloseSeasonalClaim() {
    claimingSeasonal = false;
    largeDropsShown = false;
    seasonalRewardClaimWindow.SetEnabled(false);
    seasonalDropsPanel.DestroyChildren();
    ShowTopBar(true);
}

} // namespace game
