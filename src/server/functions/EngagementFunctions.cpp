/*
 * Hands out random bonus drops and daily login rewards. GetPuff picks a drop by weight and holds
 * it in a private document, and GrantPuffRewards grants what is held and clears it, so GetPuff has
 * to come first. ClaimDailyLoginReward works apart from these and keeps a private list of claimed
 * days to grant each day once.
 */
#include "engine/Numbers.h"
#include "server/Registry.h"

namespace server {
namespace {

using engine::Json;

// There is one slot, so a new GetPuff replaces a drop that was not yet granted.
constexpr const char* heldDropKey = "PuffDrop";
constexpr const char* claimedDaysKey = "DailyLoginsClaimed";

/// A row of the table "PuffDrops".
struct PuffDrop {
    std::string type;
    std::string drop;
    // Chance relative to the other rows that remain; GetPuff overwrites it with a running total.
    int weight = 0;
    int fromLevel = 0;
    // The base quantity, or the least quantity for a row with minutes.
    int amount = 0;
    int perLevel = 0;
    /// For workers and resources: this many minutes of what the player makes.
    int minutes = 0;
    ENGINE_RECORD(PuffDrop, type, drop, weight, fromLevel, amount, perLevel, minutes);
};

Json GetPuff(Call& call) {
    const int level = call.args.Int("level", 0, 1000);
    // What the client credits itself, by the minute; nothing for a building that is still locked.
    std::map<std::string, double> rates{{"workers", call.args.Number("wps") * 60},
                                        {"buds", call.args.NumberOrText("resourceA")}};
    // A resource left out of the rates also loses its rows that pay by the minute, in the filter
    // below.
    if (call.args.Flag("factoryUnlocked")) {
        rates["extracts"] = call.args.NumberOrText("resourceB");
    }
    if (call.args.Flag("bakeryUnlocked")) {
        rates["munchies"] = call.args.NumberOrText("resourceC");
    }
    const bool adReady = call.args.Flag("adReady");

    auto drops = engine::FromJson<std::vector<PuffDrop>>(call.content.Table("PuffDrops"));
    std::erase_if(drops, [&](const PuffDrop& row) {
        return (row.type == "Video" && !adReady) || level < row.fromLevel ||
               (row.minutes > 0 && !rates.contains(row.drop));
    });
    int total = 0;
    for (PuffDrop& row : drops) {
        // Weights 5, 3 and 2 become 5, 8 and 10. A draw of 5 finds the first total above it, 8,
        // and so the second row; a row of weight 0 is never found.
        row.weight = total += row.weight;
    }
    const auto chosen =
        std::ranges::upper_bound(drops, call.random.Range(0, total), {}, &PuffDrop::weight);
    if (chosen == drops.end()) {
        throw Refusal("There is no drop for this player.");
    }

    // Rows with minutes are held as 0, because the client credits them itself. For others, amount
    // 10 with perLevel 2 at level 5 gives 20.
    const int granted = chosen->minutes > 0 ? 0 : chosen->amount + chosen->perLevel * level;
    call.player.Write(Scope::Private, heldDropKey, {{"drop", chosen->drop}, {"quantity", granted}});
    // A rate of 2.5 over 15 minutes gives 37.5, rounded to 38; an amount of 40 would raise it to
    // 40.
    const double quantity =
        chosen->minutes > 0
            ? std::max<double>(std::round(rates[chosen->drop] * chosen->minutes), chosen->amount)
            : granted;
    return {{"type", chosen->type}, {"drop", chosen->drop}, {"quantity", engine::ToText(quantity)}};
}

Json GrantPuffRewards(Call& call) {
    const Json held = call.player.Read(Scope::Private, heldDropKey);
    if (held.is_object() && held.at("quantity") > 0) {
        call.player.GrantReward(held.at("drop"), held.at("quantity"));
    }
    // Cleared even when nothing was granted, so a second call finds no drop.
    call.player.Erase(Scope::Private, heldDropKey);
    return TextSuccess();
}

// The mere presence of the day's entry counts, whatever its value.
bool SaveKnowsOfClaim(const Player& player, int day) {
    const Json::json_pointer entry("/DailyLoginsCollected/" + std::to_string(day));
    return player.Read(Scope::Player, "PlayerSave").contains(entry);
}

Json ClaimDailyLoginReward(Call& call) {
    const int day = call.args.Int("number", 1);
    const Json& logins = call.content.TitleData("DailyLogin").at("Logins");
    const auto login =
        std::ranges::find_if(logins, [day](const Json& each) { return each.at("Day") == day; });
    const int dayBeginsAt = call.content.TitleData("Settings").value("DailyLoginUTCOffset", 0);
    // With an offset of 6, an account created on 1 March may claim day 3 from 06:00 on 3 March.
    // Day 1 skips this check, since an account created at 02:00 would otherwise have to wait.
    const auto due = call.player.Account().created.Date().AddHours(dayBeginsAt).AddDays(day - 1);
    if (login == logins.end() || (day > 1 && call.now < due)) {
        throw Refusal("This day has not come.");
    }

    auto claimed =
        engine::FromJson<std::vector<int>>(call.player.Read(Scope::Private, claimedDaysKey));
    if (std::ranges::count(claimed, day) == 0) {
        claimed.push_back(day);
        call.player.Write(Scope::Private, claimedDaysKey, claimed);
        for (const Json& reward : login->at("Rewards")) {
            // A chest is opened from its tile.
            if (const std::string item = reward.at("ItemName"); !item.ends_with("_chest")) {
                call.player.GrantReward(item, reward.at("Quantity"));
            }
        }
    } else if (SaveKnowsOfClaim(call.player, day)) {
        throw Refusal("This day has been claimed.");
    }
    // A claim whose answer was lost is answered again, but not granted again.
    return login->at("Rewards");
}

const Function functions[] = {
    {"GetPuff", StatusStyle::None, GetPuff},
    {"GrantPuffRewards", StatusStyle::Text, GrantPuffRewards},
    {"ClaimDailyLoginReward", StatusStyle::None, ClaimDailyLoginReward},
};

} // namespace
} // namespace server
