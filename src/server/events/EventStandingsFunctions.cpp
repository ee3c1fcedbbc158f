#include "server/Registry.h"
#include "server/events/EventStandings.h"
#include "server/rewards/Receipts.h"
#include "server/rewards/RewardLine.h"

#include <fmt/format.h>

// The live event's standings while it runs, and the settling and claims of the runs that ended.
namespace server {
namespace {

using engine::Json;

constexpr const char* summariesKey = "EventSummaries";

/// The player's place in the running event, among the rivals and the other players.
Json GetMainEventData(Call& call) {
    const auto run = EventStandings::RunningRun(call.content, call.now);
    if (!run || run->instanceId < 1) {
        throw Refusal("No live event is running");
    }
    const std::vector<Tier> tiers = EventStandings::TiersOf(call.content, run->eventId);
    Json answer = NumberSuccess();
    answer.update(StandingForClient(EventStandings::StandingIn(
        call.storage, call.content, call.player.Key(), *run, tiers, call.now)));
    return answer;
}

/// Settles the player's ended run, if there is one; nothing to do is done too.
Json ProcessCompletedMainEvents(Call& call) {
    if (call.content.FindTable("EventPlan")) {
        EventCalendar::SettleEndedEvent(call.storage, call.player, call.content, call.now);
    }
    return NumberSuccess();
}

/// Chests are opened from their tiles and super managers are built by the game, so neither is
/// granted here.
bool IsGrantedByServer(const std::string& itemName) {
    return !itemName.ends_with("_chest") && !IsCreditedByClient(itemName) &&
           itemName.find("SuperManager") == std::string::npos;
}

/// Grants one list of an ended run's summary once. A claim sent again because its answer was lost
/// is answered as the first time; any other second claim is refused.
Json ClaimSummaryList(Call& call, const char* list, const char* claimedFlag) {
    const int instanceId = call.args.Int("InstanceId", 1);
    Receipts receipt(call.player, fmt::format("Event{}Claims", list), std::to_string(instanceId));
    if (Json given = receipt.Given(); !given.is_null()) {
        return given;
    }
    Json summaries = call.player.Read(Scope::ReadOnly, summariesKey);
    if (!summaries.is_array()) {
        summaries = Json::array();
    }
    const auto summary = std::ranges::find_if(summaries, [&](const Json& entry) {
        return entry.is_object() && entry.value("InstanceId", 0) == instanceId;
    });
    if (summary == summaries.end()) {
        throw Refusal(fmt::format("No ended event {} is on record", instanceId));
    }
    if (summary->value(claimedFlag, false)) {
        throw Refusal(fmt::format("The {} of event {} were claimed before", list, instanceId));
    }
    const Json rewards = summary->value(list, Json::array());
    for (const TierReward& reward : engine::FromJson<std::vector<TierReward>>(rewards)) {
        if (reward.Quantity > 0 && IsGrantedByServer(reward.ItemName)) {
            call.player.GrantReward(reward.ItemName, reward.Quantity);
        }
    }
    (*summary)[claimedFlag] = true;
    call.player.Write(Scope::ReadOnly, summariesKey, summaries);
    Json answer = NumberSuccess();
    answer["Rewards"] = rewards;
    receipt.Keep(answer);
    return answer;
}

Json ClaimEventProgressRewards(Call& call) {
    return ClaimSummaryList(call, "ProgressRewards", "ProgressRewardsClaimed");
}

Json ClaimEventRankRewards(Call& call) {
    return ClaimSummaryList(call, "RankRewards", "RankRewardsClaimed");
}

const Function functions[] = {
    {"GetMainEventData", StatusStyle::Number, GetMainEventData},
    {"ProcessCompletedMainEvents", StatusStyle::Number, ProcessCompletedMainEvents},
    {"ClaimEventProgressRewards", StatusStyle::Number, ClaimEventProgressRewards},
    {"ClaimEventRankRewards", StatusStyle::Number, ClaimEventRankRewards},
};

} // namespace
} // namespace server
