/*
 * Turns the stored results of ended races into an offer, claims it from the backend and hands out
 * what comes back. Results are read into TrainEventsRewardsDataList; the first open one is copied
 * to claimRewardData and fills the claim window, and the claim goes out under a receipt fixed by
 * the race's number. A successful answer shows the granted rewards, and closing them builds the
 * super managers and then writes the race into the save's credited list. A race counts as done
 * when the backend has it as claimed and that list holds it, so the credit has to be the last
 * step.
 */
#include "game/backend/PlayFabController.h"
#include "game/cards/supermanagers/SuperManagerHandler.h"
#include "game/core/GameHandler.h"
#include "game/core/MoneyFormat.h"
#include "game/exportevent/ExportEvent.h"
#include "game/exportevent/TierTitles.h"
#include "game/rewards/tiles/CloudReward.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/Emitters.h"
#include "platform/Localization.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

namespace game {
namespace {

using namespace ExportEventRecords;

constexpr const char* resultsKey = "TrainEventRewards";
/// The races whose claim this save has taken in, super managers and all.
constexpr const char* creditedKey = "ExportRacesCredited";
// A final position up to and including 100 is named in the claim text; from 101 on the text speaks
// of the tier alone.
constexpr int positionsDescribed = 100;

// The names are compared whole, whereas ShowGranted looks for "cash" and "diamonds" anywhere in a
// name.
bool IsSuperManager(const std::string& itemName) {
    return itemName == "uncommonSuperManager" || itemName == "epicSuperManager" ||
           itemName == "legendarySuperManager";
}

// A missing entry and text that does not parse both give an empty list, so callers need no failure
// case.
std::vector<int> Credited() {
    const std::string text =
        GameHandler::GH->PlayerSave->RuntimeVariables.value_or(creditedKey, "[]");
    return engine::TryFromJsonText<std::vector<int>>(text).value_or(std::vector<int>{});
}

} // namespace

bool ExportEvent::IsCredited(int eventNumber) {
    const std::vector<int> credited = Credited();
    return std::ranges::find(credited, eventNumber) != credited.end();
}

// Rewrites the whole list with the number added at its end. A number added twice does no harm,
// since IsCredited asks only whether it is there.
void ExportEvent::MarkCredited(int eventNumber) {
    std::vector<int> credited = Credited();
    credited.push_back(eventNumber);
    GameHandler::GH->PlayerSave->RuntimeVariables[creditedKey] = engine::ToJsonText(credited);
}

// The results are read, and the schedule searched, only after the backend has answered that it
// processed the ended races; reading earlier could miss a race that has just ended.
void ExportEvent::ProcessCompletedTrainEvents() {
    PlayFabController::PFC->CallFunction(
        this, "ProcessCompletedTrainEvent", engine::Json::object(),
        [this](const platform::FunctionResult&) {
            ReadRaceResults();
            SearchOnServerTime();
        },
        [](const platform::BackendError&) {});
}

/// Reads only the results, so that the save in play stays as it is.
void ExportEvent::ReadRaceResults() {
    platform::Backend().GetPlayerData(
        this, {resultsKey},
        [this](const platform::DataResult& result) {
            // A missing key or an unreadable list leaves the results held so far in place. The
            // read still counts as done, so havePlayerData is raised either way.
            if (const auto found = result.data.find(resultsKey); found != result.data.end()) {
                if (auto list = engine::TryFromJsonText<std::vector<TrainEventRewardsData>>(
                        found->second)) {
                    TrainEventsRewardsDataList = std::move(*list);
                }
            }
            havePlayerData = true;
            CheckForRewardsToClaim();
        },
        [](const platform::BackendError&) {});
}

/// Offers the first result not yet taken in: one still to claim, or one whose claim was answered
/// after the save last stood, which the backend answers again as it did.
void ExportEvent::CheckForRewardsToClaim() {
    // One offer stands at a time: with unclaimedRewardsSet raised, a later read of the results
    // does not replace it.
    if (unclaimedRewardsSet || !GameHandler::GH) {
        return;
    }
    // With races 10 and 11 credited, a claimed race 12 is still offered, because its rewards were
    // not taken in here. Once 12 is credited too it is passed over. An unclaimed race is offered
    // whatever the list says.
    const auto offer = std::ranges::find_if(TrainEventsRewardsDataList, [](const auto& result) {
        return !result.Claimed || !IsCredited(result.EventNumber);
    });
    if (offer == TrainEventsRewardsDataList.end()) {
        return;
    }
    // This is a copy, because the claim still needs the race's number, position and tier after the
    // list has been cleared.
    claimRewardData = *offer;
    unclaimedRewards = true;
    claimButton.SetActive(true);
    unclaimedRewardsEventNumber = claimRewardData.EventNumber;
    claimRewardsTitleText.SetText(platform::Translate(
        "ExportClaimTitle", {{"rank", TierTitleText(claimRewardData.FinalRank)}}));
    claimDescriptionText.SetText(
        claimRewardData.FinalPosition <= positionsDescribed
            ? platform::Translate(
                  "ExportClaimPosition",
                  {{"position", platform::GroupedNumber(claimRewardData.FinalPosition)},
                   {"rank", TierTitleText(claimRewardData.FinalRank)}})
            : platform::Translate("ExportClaimCongratulations",
                                  {{"rank", TierTitleText(claimRewardData.FinalRank)}}));
    // The tier's value is looked up in the current tiers by title, and only for a race that the
    // schedule still lists.
    const TrainEvents& events = *trainEvents;
    if (std::ranges::find(events.ExportEvents, claimRewardData.EventNumber,
                          &EventObject::EventNumber) != events.ExportEvents.end()) {
        if (const auto tier =
                std::ranges::find(events.Ranks, claimRewardData.FinalRank, &EventRewards::Title);
            tier != events.Ranks.end()) {
            claimRewardsValueText.SetText(MoneyFormat::FormatNumber(tier->RewardValue));
        }
    }
    claimFourRewardsRewardPanel.DestroyChildren();
    for (const EventRewardInfo& reward : claimRewardData.Rewards) {
        CloudReward& tile =
            claimFourRewardsRewardPanel.Add<CloudReward>("Reward " + reward.ItemName);
        tile.displayOnly = true;
        tile.Set(reward.ItemName, reward.Quantity, reward.Rarity);
    }
    ShowEntry();
    // Raised last, when the window is filled and the entry is up to date.
    unclaimedRewardsSet = true;
}

// Sends the claim for the race on offer. The button stays off until the answer or the error
// arrives, so one tap sends one claim. Race 12 goes out with the receipt "TrainEvent12" on every
// attempt.
void ExportEvent::OnClaimRewards() {
    claimLoading.SetActive(true);
    claimLoading.SetText(platform::Translate("Consulting the gods..."));
    claimRewardsButton.SetInteractable(false);
    // A fixed receipt lets a claim whose answer was lost be sent again, after a restart too.
    const engine::Json argument{
        {"EventNumber", unclaimedRewardsEventNumber},
        {"receiptId", fmt::format("TrainEvent{}", unclaimedRewardsEventNumber)}};
    PlayFabController::PFC->CallFunction(
        this, "ClaimTrainEventRewards", argument,
        [this](const platform::FunctionResult& answer) { OnClaimAnswer(answer); },
        [this](const platform::BackendError& error) {
            // The offer and its window stay as they are, so the player can simply tap again.
            claimLoading.SetActive(false);
            claimRewardsButton.SetInteractable(true);
            PlayFabController::PFC->SendErrorToDiscord(FormatFunctionError(error),
                                                       "ClaimTrainEventRewards");
        });
}

// Sorts the answer by a word found within its status. An answer that does not parse has an empty
// status and matches neither branch: the window closes, but unclaimedRewards stays up and the
// entry still leads to the claim.
void ExportEvent::OnClaimAnswer(const platform::FunctionResult& answer) {
    const auto result = engine::TryFromJson<ClaimTrainEvenRewardsResult>(answer.result);
    const std::string status = result ? result->Status : "";
    if (status.find("Success") != std::string::npos) {
        unclaimedRewards = false;
        claimButton.SetActive(false);
        ShowGranted(result->Rewards);
        // The race is credited only when the granted rewards are closed, so it would still look
        // open here. Clearing the list first keeps the check below from offering it again, and
        // leaves claimRewardData on this race for the event sent next.
        TrainEventsRewardsDataList.clear();
        CheckForRewardsToClaim();
        ClaimRewardEvent();
        AudioPlayer::HolyFX();
    } else if (status.find("Error") != std::string::npos) {
        PlayFabController::PFC->SendErrorToDiscord(
            "Player tried to claim rewards already claimed previously.", "ClaimTrainEventRewards");
        unclaimedRewards = false;
        // Nothing is granted in this case and no window will be closed later, so the race is
        // credited at once.
        MarkCredited(claimRewardData.EventNumber);
        TrainEventsRewardsDataList.clear();
        claimButton.SetActive(false);
        CheckForRewardsToClaim();
    }
    PlayFabController::PFC->GetPlayerInventory();
    rewardClaimWindow.SetEnabled(false);
    claimLoading.SetActive(false);
    claimRewardsButton.SetInteractable(true);
    ShowEntry();
}

/// Currencies fly to the top bar; the other rewards are shown as tiles.
void ExportEvent::ShowGranted(const std::vector<EventRewardInfo>& rewards) {
    puffRewardPanel.DestroyChildren();
    // Kept for CloseGranted, which builds the super managers from this list after the tiles are
    // gone.
    grantedRewards = rewards;
    // Marks a credit as pending. It is set for an empty reward list too, so closing the window
    // still credits the race.
    creditedEventNumber = claimRewardData.EventNumber;
    auto& bursts = *engine::Find<ScreenBursts>();
    for (const EventRewardInfo& reward : rewards) {
        if (reward.ItemName.find("cash") != std::string::npos) {
            bursts.cashEmitter.Launch();
        } else if (reward.ItemName.find("diamonds") != std::string::npos) {
            bursts.diamondEmitter.Launch();
        }
        // Cash and diamonds get a tile as well; their burst comes on top of it.
        CloudReward& tile = puffRewardPanel.Add<CloudReward>("Reward " + reward.ItemName);
        tile.displayOnly = true;
        tile.Set(reward.ItemName, reward.Quantity, reward.Rarity);
    }
    grantedWindow.SetEnabled(true);
}

/// The super managers arrive as the granted rewards are put away, and only then is the claim taken
/// in: a game that stops before that is offered the claim again, and answered as before.
void ExportEvent::CloseGranted() {
    grantedWindow.SetEnabled(false);
    puffRewardPanel.DestroyChildren();
    // With no credit pending, a repeated close builds no manager a second time.
    if (!creditedEventNumber) {
        return;
    }
    for (const EventRewardInfo& reward : grantedRewards) {
        if (IsSuperManager(reward.ItemName)) {
            engine::Find<SuperManagerHandler>()->BuildNewManager(reward.Rarity, "", true);
        }
    }
    // The exchange reads the number and empties the field in one step, which is what makes the
    // check above stop a second close.
    MarkCredited(*std::exchange(creditedEventNumber, std::nullopt));
    grantedRewards.clear();
}

// Reports the claim from claimRewardData, so it must run before another offer is copied there.
void ExportEvent::ClaimRewardEvent() {
    PlayFabController::PFC->SendPlayerEvent("train_event_reward_claimed",
                                            {{"Level", GameHandler::GH->PlayerSave->PlayerLevel},
                                             {"PlayfabId", PlayFabController::PFC->playFabID},
                                             {"EventNumber", claimRewardData.EventNumber},
                                             {"PlayerPosition", claimRewardData.FinalPosition},
                                             {"PlayerRank", claimRewardData.FinalRank}});
}

} // namespace game
