/*
 * Counts the event down, keeps its leaderboard fresh and fills the tier reward pop-up. Start
 * launches two routines: GetTimeLeft waits for the loaded event and the server's time, then fixes
 * both remaining times, while GetMainEventData ticks once a second and asks the backend for the
 * ranking when the last answer has grown too old. An accepted answer lands in
 * mainEventRankingData, from which the rows made by BuildRanks and the banner are drawn. The row
 * pointers, playersEventRank and banner point to children of ranksScroll, so they live only until
 * BuildRanks clears it. Nothing trusts the remaining time before timeSet is true.
 */
#include "game/event/features/standings/EventOverview.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/MoneyFormat.h"
#include "game/event/core/EventBottomBarController.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventDataHolder.h"
#include "game/event/core/EventFormulas.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventTables.h"
#include "game/event/features/standings/ProgressRankCard.h"
#include "game/exportevent/EventRank.h"
#include "game/exportevent/TierTitles.h"
#include "game/rewards/tiles/CloudReward.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

#include <cmath>

namespace game {
namespace {

// The pause between passes of GetMainEventData. Each pass takes a fixed 1 off timeleft, so a
// change here must change that step as well, or the window's countdown drifts.
constexpr double passSeconds = 1;
// The pause after each row of the reveal: five tiers take 0.75 seconds before the banner appears.
constexpr double revealStep = 0.15;
// The last place shown as a number: place 100 still reads as an ordinal, while place 101 gives way
// to the tier's title.
constexpr int positionsShown = 100;
/// Seconds left below which the countdowns show seconds too.
constexpr float questAreaSeconds = 7200;
constexpr float windowSeconds = 3600;
/// The shortest display name shown; a shorter one gives way to the player's id.
constexpr std::size_t shortestName = 4;

// Looks for the text anywhere in the title, so the first tier is recognised by its wording and not
// by its position in the list.
bool IsFirst(const std::string& rank) {
    return rank.find("1st") != std::string::npos;
}

} // namespace

EventOverview::EventOverview() {
    Instance = this;
    eventOverviewCanvas.SetEnabled(false);
    eventOverviewCanvas.AddCloseButton([this] { CloseEventOverview(); });
    rewardsPopUpWindow.SetEnabled(false);
    rewardsPopUpWindow.AddCloseButton([this] { CloseRewardPopUp(); });
    openButton.Clicked.Subscribe(this, [this] { OpenEventOverview(); });
    swapButton.Clicked.Subscribe(this, [this] {
        AudioPlayer::standardClickFX();
        OnSwapButton();
    });
    buttonCTA.SetActive(false);
    swapButtonCTA.SetActive(false);
    leaderboardError.SetText(platform::Translate("EventLeaderboardError"));
    leaderboardError.SetActive(false);
}

// Each milestone's card gets the level as its node name, because ProgressRankCard parses that name
// to find its milestone.
void EventOverview::Start() {
    if (EventDataHolder::EDH) {
        for (const auto& milestone : EventDataHolder::EDH->ThisEventData().ProgressRewards) {
            progressRanks.push_back(
                &mainProgressObject.Add<ProgressRankCard>(std::to_string(milestone.Level)));
        }
    }
    // Cards drawn before the event has loaded wait for it.
    if (const auto& root = EventGameHandler::eGameHandler) {
        root->LoadingComplete.Subscribe(this, [this] { UpdateProgressRanks(); });
    }
    StartRoutine(GetMainEventData());
    StartRoutine(GetTimeLeft());
    if (EventController::Instace) {
        eventInfo = EventController::Instace->CurrentEvent;
    }
    // Comes after the copy of the current event, as the rows are made from eventInfo; without an
    // event the list stays empty.
    BuildRanks();
}

// Opening resets to the progress view, whichever view was left open. The flag is reset along with
// the nodes, so that the next press of the swap button leads to the leaderboard.
void EventOverview::OpenEventOverview() {
    AudioPlayer::menuOpenFX();
    UpdateProgressRanks();
    eventOverviewCanvas.SetEnabled(true);
    mainProgressObject.SetActive(true);
    mainLeaderboardObject.SetActive(false);
    leaderboardIsActive = false;
    swapButtonText.SetText(platform::Translate("Leaderboard"));
}

void EventOverview::CloseEventOverview() {
    AudioPlayer::menuCloseFX();
    eventOverviewCanvas.SetEnabled(false);
}

void EventOverview::CloseRewardPopUp() {
    rewardsPopUpWindow.SetEnabled(false);
    rewardsPanel.DestroyChildren();
}

void EventOverview::UpdateProgressRanks() {
    for (ProgressRankCard* card : progressRanks) {
        card->UpdateProgressRank();
    }
}

void EventOverview::OnSwapButton() {
    leaderboardIsActive = !leaderboardIsActive;
    mainLeaderboardObject.SetActive(leaderboardIsActive);
    mainProgressObject.SetActive(!leaderboardIsActive);
    // The button names the view that the next press leads to, not the one on screen.
    swapButtonText.SetText(
        platform::Translate(leaderboardIsActive ? "EventProgressView" : "Leaderboard"));
    if (leaderboardIsActive) {
        // Seeing the leaderboard answers the call for attention that a changed tier raised, so
        // both marks go.
        buttonCTA.SetActive(false);
        swapButtonCTA.SetActive(false);
        // With the error up the scroll view is hidden, so there is nothing to reveal.
        if (!leaderboardError.IsActive()) {
            CycleAllRanks();
        }
    }
}

// --- The countdown ---

void EventOverview::LowerTimeLeft(double secondsAway) {
    // Both remaining times must drop together: one is otherwise lowered by the one-second routine,
    // the other by Update.
    timeleft -= static_cast<float>(secondsAway);
    eventTimeLeft -= secondsAway;
}

engine::Routine EventOverview::GetTimeLeft() {
    if (timeSet) {
        co_return;
    }
    while (!EventGameHandler::eGameHandler || !EventGameHandler::eGameHandler->loadingComplete) {
        co_await engine::NextFrame{};
    }
    // The flag is raised before the fetch, so that an answer can clear it whenever it comes. A
    // failed try leaves it up while tries remain; only the last failure ends the wait below.
    IsWaitingForServerTime = true;
    clock.Fetch(
        this,
        [this](engine::DateTime now) {
            ServerTimeNow = now;
            IsWaitingForServerTime = false;
        },
        [this](const std::string& report, bool wasLastTry) {
            engine::LogError("Server time failed! " + report);
            if (wasLastTry) {
                engine::LogError("Too many retries, stop calling");
                IsWaitingForServerTime = false;
            }
        });
    while (IsWaitingForServerTime) {
        co_await engine::NextFrame{};
    }
    // The first schedule that strictly contains the server's time wins, and one with an unreadable
    // date is passed over. An end 90 minutes away puts 5400 in both remaining times.
    for (const EventSchedule& schedule : eventScheduler->Schedules) {
        const auto start = engine::DateTime::Parse(schedule.StartTime);
        const auto end = engine::DateTime::Parse(schedule.EndTime);
        if (start && end && *start < ServerTimeNow && ServerTimeNow < *end) {
            eventTimeLeft = static_cast<float>((*end - ServerTimeNow).TotalSeconds());
            timeleft = static_cast<float>(eventTimeLeft);
            break;
        }
    }
    // Set last, and also when no schedule matched. In that case eventTimeLeft has only been
    // lowered from 0, so Update finds the event over and takes the player home.
    timeSet = true;
}

void EventOverview::Update() {
    eventTimeLeft -= engine::DeltaTime();
    // Only the shown value stops at 0; eventTimeLeft itself has to fall below it for the end to be
    // noticed.
    const float shown = static_cast<float>(std::max(0.0, eventTimeLeft));
    // Written once a second: no text shows less.
    if (const double second = std::floor(shown);
        timeSet && std::exchange(shownSecond, second) != second) {
        // Reached when the whole second changes: 7199.4 and 7199.1 both floor to 7199, so the
        // second of them writes nothing. As shownSecond starts at -1, the first known time is
        // written at once, even if it is 0.
        eventEndsTextQuestArea.SetText(platform::Translate(
            "EventEndsShort",
            {{"time", EventFormulas::TimeLeftText(shown, eventTimeLeft < questAreaSeconds)}}));
    }
    const auto& root = EventGameHandler::eGameHandler;
    // The timeSet test matters because eventTimeLeft starts at 0 and is lowered by every frame, so
    // it is negative long before the real end is known. Setting quitOnce first keeps later frames
    // from asking for home again.
    if (eventTimeLeft < 0 && !quitOnce && root && root->loadingComplete && timeSet) {
        quitOnce = true;
        engine::Find<EventBottomBarController>()->LoadHome();
    }
    if (eventOverviewCanvas.IsEnabled()) {
        descriptionText.SetText(
            leaderboardIsActive
                ? platform::TranslateCount("EventNextRefresh",
                                           engine::RoundHalfEven(refreshInterval - refreshCounter))
                : platform::Translate("All event rewards are claimed at the end of the event."));
    }
}

void EventOverview::ShowCountdowns() {
    // Until the end is known there is nothing true to count down.
    if (!timeSet) {
        timeRemainingText.SetLiteral("");
        return;
    }
    // A timeleft of -3 is shown as 0, still in the form with seconds.
    const float shown = std::max(0.f, timeleft);
    timeRemainingText.SetText(EventFormulas::TimeLeftText(shown, timeleft < windowSeconds));
}

// --- The leaderboard ---

engine::Routine EventOverview::GetMainEventData() {
    while (true) {
        // Before the first answer the counter is put one above the interval, 121 for 120, so the
        // first pass asks at once. Later it is the difference of two device times, so a device
        // clock that is merely set wrong does not matter.
        refreshCounter = mainEventDataRetrieved
                             ? (engine::DeviceUtcNow() - *mainEventDataRetrieved).TotalSeconds()
                             : refreshInterval + 1;
        // Only one request is out at a time. A failed one clears the flag but leaves the time of
        // the last answer as it was, so a following pass asks again without waiting out the
        // interval.
        if (refreshCounter > refreshInterval && !retrieving) {
            retrieving = true;
            CallGetMainEventData();
        }
        timeleft -= 1;
        ShowCountdowns();
        co_await engine::Seconds{passSeconds};
    }
}

void EventOverview::CallGetMainEventData() {
    PlayFabController::PFC->CallFunction(
        this, "GetMainEventData", engine::Json::object(),
        [this](const platform::FunctionResult& answer) {
            // Stamped before the result is looked at, so an answer that turns out to be unusable
            // also waits for the full interval before the next request.
            mainEventDataRetrieved = engine::DeviceUtcNow();
            retrieving = false;
            if (!answer.result.is_object()) {
                return;
            }
            OnMainEventData(answer.result);
        },
        [this](const platform::BackendError&) {
            engine::LogError("Error getting main event data.");
            ToggleLeaderboardError(true);
            retrieving = false;
        });
}

void EventOverview::OnMainEventData(const engine::Json& result) {
    const engine::Json status = result.value("Status", engine::Json());
    // The status may come as the number 1 or as the text "1"; anything else counts as a refusal.
    const bool valid = status.is_number() ? status.get<double>() == 1 : status == "1";
    // Parsed into a value of its own, so that a bad answer leaves the last good ranking in place.
    auto parsed = valid ? engine::TryFromJson<MainEventRankingData>(result) : std::nullopt;
    if (!parsed) {
        ToggleLeaderboardError(true);
        return;
    }
    mainEventRankingData = std::move(*parsed);
    UpdateUIWithPlayerData();
    ToggleLeaderboardError(false);
}

void EventOverview::ToggleLeaderboardError(bool on) {
    // The error and the rows exclude each other, and OnSwapButton reads the error's state to
    // decide on the reveal.
    leaderboardError.SetActive(on);
    ranksScroll.SetActive(!on);
}

void EventOverview::BuildRanks() {
    // The pointers are dropped together with the children they point to; one kept past
    // DestroyChildren would dangle.
    LoadedRanksList.clear();
    Ranks.clear();
    playersEventRank = nullptr;
    banner = nullptr;
    ranksScroll.DestroyChildren();
    if (!eventInfo) {
        return;
    }
    for (const EventRankInfo& tier : eventInfo->Ranks) {
        EventRank& row =
            ranksScroll.Add<EventRank>("Rank " + tier.Title, tier.Title, tier.Subtitle);
        row.RewardsClicked.Subscribe(this, &EventOverview::OnRewardsClick);
        LoadedRanksList.push_back(&row);
        Ranks.push_back(tier);
    }
}

std::string EventOverview::PlayerName() const {
    const PlayFabController& gateway = *PlayFabController::PFC;
    // The length is counted in bytes: "abc" is too short and gives the id, "abcd" is shown.
    return gateway.displayName.size() >= shortestName ? gateway.displayName : gateway.playFabID;
}

void EventOverview::UpdateUIWithPlayerData() {
    MainEventRankingData& data = mainEventRankingData;
    // Cleared first, because the new tier may match no row. Then nothing is scrolled to, and
    // PlaceBanner uses the top of the list.
    playersEventRank = nullptr;
    for (EventRank* row : LoadedRanksList) {
        row->isPlayerRank = row->rank == data.EventRank;
        if (row->isPlayerRank) {
            row->playerStat = data.PlayerStat;
            row->playerPosition = data.PlayerPosition;
            playersEventRank = row;
        }
        row->PlayerRankUpdate(data.Top5, data.Top5Stats, PlayerName());
    }
    // The first answer only records the tier. A later one with another title raises both marks,
    // whether the player rose or fell.
    if (currentPlayerRankTitle.empty()) {
        currentPlayerRankTitle = data.EventRank;
    } else if (currentPlayerRankTitle != data.EventRank) {
        currentPlayerRankTitle = data.EventRank;
        buttonCTA.SetActive(true);
        swapButtonCTA.SetActive(true);
    }
    playersRankText.SetText(data.PlayerPosition <= positionsShown
                                ? platform::OrdinalNumber(data.PlayerPosition)
                                : TierTitleText(data.EventRank));
    playerRankTextTopLeft.SetText(TierTitleText(data.EventRank));
    // The banner is placed before the scrolling, since adding or moving it can shift the player's
    // row.
    PlaceBanner(true);
    if (playersEventRank) {
        ranksScroll.ScrollTo(*playersEventRank);
    }
}

/// The banner sits directly above the player's row and tells the points that the tier above
/// needs; none shows without points, nor in the first tier.
void EventOverview::PlaceBanner(bool afterAnswer) {
    MainEventRankingData& data = mainEventRankingData;
    const bool shown = !data.EventRank.empty() && data.PlayerStat > 0 && !IsFirst(data.EventRank);
    // Made on first need and reused afterwards; BuildRanks resets the pointer when the banner is
    // destroyed with the rows.
    if (shown && !banner) {
        banner = &ranksScroll.Add<ui::Text>("toAdvance");
        banner->SetView("exportevent/Marker");
        banner->SetTrait("ahead", engine::Trait(true));
    }
    if (!banner) {
        return;
    }
    // An answer may arrive in the middle of a reveal. While the player's row is still hidden the
    // banner stays hidden too, and EnableRanks places it again at the end.
    banner->SetActive(shown && (!playersEventRank || playersEventRank->IsActive()));
    if (!shown) {
        return;
    }
    // A banner never says that nothing is needed; the record keeps what it showed.
    constexpr std::int64_t shownForNone = 10;
    if (data.AmountToNextRank == 0) {
        data.AmountToNextRank = shownForNone;
    }
    const std::string trophy = "<sprite name=icons/trophy>";
    banner->SetText((afterAnswer ? trophy + trophy : trophy) +
                    platform::TranslateCount("EventNeededToAdvance",
                                             static_cast<double>(data.AmountToNextRank)));
    // A banner that stands above the row leaves a gap when it moves, so the target is one less.
    // With the banner at 0 and the row at 3 it goes to 2, and the row stays at 3; with the banner
    // at 5 it goes to 3 and pushes the row to 4.
    const int place = playersEventRank ? playersEventRank->SiblingIndex() : 0;
    const int shift = banner->SiblingIndex() < place ? 1 : 0;
    banner->SetSiblingIndex(place - shift);
}

void EventOverview::CycleAllRanks() {
    for (EventRank* row : LoadedRanksList) {
        row->SetActive(false);
    }
    if (banner) {
        banner->SetActive(false);
    }
    if (playersEventRank) {
        ranksScroll.ScrollTo(*playersEventRank);
    }
    // Stops a reveal that is still running, so that quick swapping does not have two of them
    // showing rows and playing sounds at once.
    reveal.Stop();
    reveal = StartRoutine(EnableRanks());
}

engine::Routine EventOverview::EnableRanks() {
    // The loop keeps its place in LoadedRanksList across the waits, so the list must not be
    // rebuilt while a reveal runs.
    for (EventRank* row : LoadedRanksList) {
        row->SetActive(true);
        AudioPlayer::RandomCardFX();
        co_await engine::Seconds{revealStep};
    }
    // Has to follow the loop, because PlaceBanner shows the banner only if the player's row is
    // active.
    PlaceBanner(false);
    RanksEnabled.Raise();
}

void EventOverview::OnRewardsClick(const std::string& title) {
    // Looked up by the untranslated title. An unknown tier or one without rewards opens no window
    // and plays no sound.
    const auto tier = std::ranges::find(Ranks, title, &EventRankInfo::Title);
    if (tier == Ranks.end() || tier->Rewards.empty()) {
        return;
    }
    AudioPlayer::menuOpenFX();
    rewardsPanel.DestroyChildren();
    rewardsTitleText.SetText(
        platform::Translate("EventRewardsFor", {{"rank", TierTitleText(title)}}));
    rewardsClaimText.SetText(platform::Translate(
        tier->Rewards.size() == 1 ? "EventFinishInToClaimOne" : "EventFinishInToClaim",
        {{"rank", TierTitleText(title)}}));
    rewardsValueText.SetLiteral(MoneyFormat::FormatNumber(tier->RewardValue));
    // The total value is shown only for several rewards; a single one stands without it.
    rewardsValueText.SetActive(tier->Rewards.size() > 1);
    for (const EventReward_Info& reward : tier->Rewards) {
        CloudReward& tile = rewardsPanel.Add<CloudReward>("Reward " + reward.ItemName);
        tile.displayOnly = true;
        tile.Set(reward.ItemName, reward.Quantity, reward.Rarity);
    }
    rewardsPopUpWindow.SetEnabled(true);
}

} // namespace game
