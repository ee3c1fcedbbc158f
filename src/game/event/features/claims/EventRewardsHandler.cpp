/*
 * Start runs three routines: one has the backend settle the ended events and reads their
 * summaries, one rescans those summaries to decide whether the claim button shows, and one reopens
 * lists left from earlier claims. A click sends the first open claim, and its answer goes into the
 * main save before the tiles are shown. The paths meet in Summaries and RewardsChecked, which
 * ReadSummaries fills, and in the two ToClaim flags, which ScanSummaries sets and the button
 * reads.
 */
#include "game/event/features/claims/EventRewardsHandler.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/event/core/EventController.h"
#include "game/exportevent/ExportEvent.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

#include <fmt/format.h>

namespace game {
namespace {

using namespace EventClaims;

constexpr double scanSeconds = 3;
constexpr int mostResends = 1;
constexpr const char* summariesKey = "EventSummaries";
/// The claims whose answer this save has taken in, as "Progress7" or "Rank7".
constexpr const char* creditedKey = "EventClaimsCredited";

std::string CreditOf(bool progress, int instanceId) {
    return fmt::format("{}{}", progress ? "Progress" : "Rank", instanceId);
}

// With no save or with text that does not parse, nothing counts as credited, and IsOpen then takes
// a claimed summary for an open one.
std::vector<std::string> Credited() {
    const auto& root = GameHandler::GH;
    if (!root || !root->PlayerSave) {
        return {};
    }
    return engine::TryFromJsonText<std::vector<std::string>>(
               root->PlayerSave->RuntimeVariables.value_or(creditedKey, "[]"))
        .value_or(std::vector<std::string>{});
}

void MarkCredited(bool progress, int instanceId) {
    std::vector<std::string> credited = Credited();
    credited.push_back(CreditOf(progress, instanceId));
    GameHandler::GH->PlayerSave->RuntimeVariables[creditedKey] = engine::ToJsonText(credited);
}

/// The event's name as the player knew it, for the claim's description.
std::string EventName() {
    const auto& calendar = EventController::Instace;
    return calendar && calendar->CurrentEvent
               ? platform::Translate(calendar->CurrentEvent->DisplayName)
               : platform::Translate("Event Candy Rush");
}

} // namespace

EventRewardsHandler::EventRewardsHandler() {
    mainClaimButton.Clicked.Subscribe(this, [this] {
        AudioPlayer::standardClickFX();
        OnClaimButton();
    });
    // The windows start hidden: the claim scan shows the entry, a claim shows the loading window,
    // and OpenItemDrops shows the tiles.
    claimEntry.SetActive(false);
    claimLoading.SetEnabled(false);
    seasonalRewardClaimCanvas.SetEnabled(false);
    seasonalRewardClaimCanvas.AddCloseButton([this] { CloseSeasonalClaim(); });
}

void EventRewardsHandler::Start() {
    // Looked up before the routines start, because the claim scan reads it on its first pass.
    exportEvent = engine::Find<ExportEvent>();
    StartRoutine(CheckForRewardsToClaim());
    StartRoutine(CheckForUnclaimedRewards());
    StartRoutine(CheckProcessCompletedEvents());
}

// --- Settling the ended events ---

engine::Routine EventRewardsHandler::CheckProcessCompletedEvents() {
    while (!CompletedEventsChecked) {
        // Set before the call, so that an answer arriving at once is not overwritten and the wait
        // below can end.
        waitingForServer = true;
        ProcessCompletedEvents();
        while (waitingForServer) {
            co_await engine::NextFrame{};
        }
        if (CompletedEventsChecked) {
            co_return;
        }
        // Starting from a delay of 5, the pauses are 5, 10, 20 and 40 s.
        co_await engine::Seconds{static_cast<double>(delay)};
        delay *= 2;
    }
}

void EventRewardsHandler::ProcessCompletedEvents() {
    PlayFabController::PFC->CallFunction(
        this, "ProcessCompletedMainEvents", engine::Json::object(),
        [this](const platform::FunctionResult& answer) {
            // Any answer other than an object with Status 1 leaves the flag unset, and the routine
            // goes round again after its pause.
            if (answer.result.is_object() && answer.result.value("Status", engine::Json()) == 1) {
                CompletedEventsChecked = true;
            }
            // The routine is released after the summaries have been read too, or have failed to
            // read, since ReadSummaries calls its argument in both cases.
            ReadSummaries([this] { waitingForServer = false; });
        },
        [this](const platform::BackendError&) {
            waitingForServer = false;
            if (retries <= mostResends) {
                ++retries;
                ProcessCompletedEvents();
            }
        });
}

// Summaries keeps its earlier contents when the key is absent, its text does not parse or the read
// fails. RewardsChecked is set in the first two cases as well, and a failed read leaves it as it
// was.
void EventRewardsHandler::ReadSummaries(std::function<void()> then) {
    PlayFabController& gateway = *PlayFabController::PFC;
    gateway.GetPlayerData(
        this,
        [this, then, &gateway] {
            const auto found = gateway._PlayerData.find(summariesKey);
            if (found != gateway._PlayerData.end()) {
                if (auto list = engine::TryFromJsonText<std::vector<EventSummary>>(found->second)) {
                    Summaries = std::move(*list);
                } else {
                    engine::LogError("EventSummaries does not read");
                }
            }
            RewardsChecked = true;
            then();
        },
        [then](const platform::BackendError&) { then(); });
}

// --- Which claims wait ---

bool EventRewardsHandler::IsOpen(const EventSummary& summary, bool progress) const {
    const bool claimed = progress ? summary.ProgressRewardsClaimed : summary.RankRewardsClaimed;
    const auto& list = progress ? summary.ProgressRewards : summary.RankRewards;
    if (list.empty() || summary.InstanceId == 0) {
        return false;
    }
    const std::vector<std::string> credited = Credited();
    // With ProgressRewardsClaimed set, instance 7 stays open until "Progress7" is among the
    // credited claims. An unclaimed one is open whatever that list says.
    return !claimed ||
           std::ranges::find(credited, CreditOf(progress, summary.InstanceId)) == credited.end();
}

engine::Routine EventRewardsHandler::CheckForRewardsToClaim() {
    while (true) {
        const bool raceWaits = exportEvent && exportEvent->unclaimedRewards;
        // The entry shows what the scan before found, so a change can take a further round, about
        // 3 s, to appear.
        claimEntry.SetActive(raceWaits || ProgressRewardsToClaim || RankRewardsToClaim);
        ScanSummaries();
        co_await engine::Seconds{scanSeconds};
    }
}

void EventRewardsHandler::ScanSummaries() {
    // The credited claims are kept in the save, so a scan before loading could take a settled
    // claim for an open one.
    if (!GameHandler::GH || !GameHandler::GH->loadingComplete) {
        return;
    }
    ProgressRewardsToClaim = false;
    RankRewardsToClaim = false;
    for (const EventSummary& summary : Summaries) {
        ProgressRewardsToClaim = IsOpen(summary, true);
        RankRewardsToClaim = IsOpen(summary, false);
        // Stopping here keeps the next summary from overwriting the flags. If the first summary
        // has rank rewards open and the second progress rewards, the rank flag alone is set, and
        // the second has its turn once the first is settled.
        if (ProgressRewardsToClaim || RankRewardsToClaim) {
            return;
        }
    }
}

// --- Claiming ---

void EventRewardsHandler::OnClaimButton() {
    // One click starts one claim, in a fixed order: the export race, then progress, then rank.
    if (exportEvent && exportEvent->unclaimedRewards) {
        exportEvent->OnClaimRewards();
    } else if (ProgressRewardsToClaim) {
        ClaimMainRewards(true);
    } else if (RankRewardsToClaim) {
        ClaimMainRewards(false);
    }
}

void EventRewardsHandler::ShowLoading(bool shown) {
    claimLoading.SetEnabled(shown);
    claimToast.SetText(platform::Translate("Consulting the gods..."));
}

void EventRewardsHandler::ClaimMainRewards(bool progress) {
    ShowLoading(true);
    const auto summary = std::ranges::find_if(
        Summaries, [&](const EventSummary& entry) { return IsOpen(entry, progress); });
    // RewardsChecked is false between a claim's answer and the next successful read, so a click in
    // that gap sends nothing on old summaries.
    if (summary == Summaries.end() || summary->InstanceId == 0 || !RewardsChecked) {
        ShowLoading(false);
        return;
    }
    // Copied out because the answer comes later, when ReadSummaries may have replaced the list
    // that the iterator points into.
    const int instanceId = summary->InstanceId;
    // A PlayerLevel of 8 gives 7 for the progress text; the rank text takes the final position as
    // it is.
    const int shownNumber = progress ? summary->PlayerLevel - 1 : summary->FinalPosition;
    PlayFabController::PFC->CallFunction(
        this, progress ? "ClaimEventProgressRewards" : "ClaimEventRankRewards",
        {{"InstanceId", instanceId}},
        [this, progress, instanceId, shownNumber](const platform::FunctionResult& answer) {
            OnClaimAnswer(answer, progress, instanceId, shownNumber);
        },
        [this, progress](const platform::BackendError& error) {
            // Nothing is stored or marked on this path. The claim therefore stays open for another
            // try, even if later summaries show it as claimed.
            PlayFabController::PFC->SendErrorToDiscord(FormatFunctionError(error),
                                                       progress ? "Claim event progress Rewards"
                                                                : "Claim event rank Rewards");
            ShowLoading(false);
            CloseSeasonalClaim();
        });
}

void EventRewardsHandler::OnClaimAnswer(const platform::FunctionResult& answer, bool progress,
                                        int instanceId, int shownNumber) {
    ShowLoading(false);
    const auto result = engine::TryFromJson<ClaimMainEventRewardsResult>(answer.result);
    if (result && result->Status == 1) {
        std::vector<EventRewardInfo> rewards =
            progress ? CollateRewards(result->Rewards) : result->Rewards;
        const char* key = progress ? progressListKey : rankListKey;
        // The list is stored first because the window below is filled from the stored list, older
        // uncollected tiles included: two left over and three new ones open five tiles.
        AddToStoredList(key, rewards);
        // A claim answered with no rewards is marked too; it opens no window, but must not be
        // offered again.
        MarkCredited(progress, instanceId);
        if (!result->Rewards.empty()) {
            OpenItemDrops(StoredList(key), key, false);
            // Set after OpenItemDrops, which empties this text.
            dropsDescription.SetText(
                progress
                    ? platform::TranslateCount("EventProgressClaimed", shownNumber,
                                               {{"event", EventName()}})
                    : platform::Translate("EventRankClaimed",
                                          {{"event", EventName()},
                                           {"position", platform::OrdinalNumber(shownNumber)}}));
            AudioPlayer::HolyFX();
        }
        // What the tiles still hold must outlive a restart.
        PlayFabController::PFC->SetUserData(false);
    }
    // The inventory and the summaries are read again whatever the status was. Scanning straight
    // after the read updates the flags without waiting for the next round.
    PlayFabController::PFC->GetPlayerInventory();
    RewardsChecked = false;
    ReadSummaries([this] { ScanSummaries(); });
}

} // namespace game
