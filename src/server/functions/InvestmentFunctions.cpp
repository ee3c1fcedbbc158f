#include "server/Registry.h"
#include "server/rewards/CardDraw.h"
#include "server/rewards/Receipts.h"

namespace server {
namespace {

using engine::Json;

constexpr const char* statesKey = "StatesInvestments";
constexpr const char* dropKey = "CardIndustryDrop";
constexpr const char* diamondMine = "Diamond Mine";
constexpr const char* cardIndustry = "Upgrade Card Industry";

/// One row of the table "CardIndustryDrops".
struct DropRow {
    CardKind Kind = CardKind::Production;
    int Weight = 0;
    int Least = 1;
    int Most = 1;

    ENGINE_RECORD(DropRow, Kind, Weight, Least, Most);
};

const Json& DefinitionOf(const Call& call, const std::string& name) {
    const Json& all = call.content.TitleData("Investments");
    const auto found = std::find_if(all.rbegin(), all.rend(),
                                    [&](const Json& each) { return each["DisplayName"] == name; });
    if (found == all.rend()) {
        throw Refusal("There is no such investment");
    }
    return *found;
}

void RequireOwned(const Player& player, const std::string& name) {
    if (std::ranges::count(player.Items(), name, &platform::ItemInstance::displayName) == 0) {
        throw Refusal("The player does not own " + name);
    }
}

/// Empties the stored state, so that a save from before the collection cannot pay twice, and
/// returns what it held.
int TakeYield(Player& player, const std::string& name) {
    Json states = player.Read(Scope::Player, statesKey);
    const auto state = std::find_if(states.begin(), states.end(), [&](const Json& each) {
        return each.contains("Name") && each["Name"] == name;
    });
    if (state == states.end()) {
        return 0;
    }
    const int amount = Arguments(*state).Int("ToCollect");
    (*state)["ToCollect"] = 0;
    (*state)["Ticks"] = 0;
    player.Write(Scope::Player, statesKey, states);
    return amount;
}

/// A client that missed the answer stores the yield again; of that, only what is new is due.
int RequireYield(Call& call, const std::string& name) {
    Receipts receipt(call.player, "CollectedYields", ReceiptId(call));
    const int amount = TakeYield(call.player, name);
    if (amount == 0) {
        throw Refusal("There is nothing to collect");
    }
    const int paid = engine::FromJson<std::optional<int>>(receipt.Given()).value_or(0);
    receipt.Keep(std::max(amount, paid));
    return std::max(amount - paid, 0);
}

Json ProcessPassiveInvestment(Call& call) {
    const std::string& name = call.args.Text("InvestmentName");
    const Json& definition = DefinitionOf(call, name);
    if (definition["Type"] != 0 || definition["Produces"] != "CS") {
        throw Refusal(name + " yields no cash");
    }
    RequireOwned(call.player, name);
    call.player.AddCurrency(currency::cash, RequireYield(call, name));
    return {{"Status", 1}, {"Msg", "Success"}};
}

/// What the mine dug can be collected after it has expired, when its item is gone.
Json ProcessDiamondMine(Call& call) {
    const Json& mine = DefinitionOf(call, diamondMine);
    const int fullLoad = mine["MaxTicks"].get<int>() * mine["RMPerTick"].get<int>();
    call.player.GrantReward("diamonds", std::min(RequireYield(call, diamondMine), fullLoad));
    return TextSuccess();
}

RewardLine DrawDrop(Call& call) {
    const auto rows =
        engine::FromJson<std::vector<DropRow>>(call.content.Table("CardIndustryDrops"));
    int total = 0;
    for (const DropRow& row : rows) {
        total += row.Weight;
    }
    int ticket = call.random.Range(0, total);
    const auto row = std::ranges::find_if(
        rows, [&](const DropRow& each) { return (ticket -= each.Weight) < 0; });
    if (row == rows.end()) {
        throw std::logic_error("No drop of the card industry has any weight");
    }
    return {CardDraw(call, PlayerProgress::Of(call.player)).One(row->Kind), RarityOf(row->Kind),
            call.random.Range(row->Least, row->Most + 1)};
}

/// Names the same drop until that has been collected.
Json GetCardIndustryDrop(Call& call) {
    RequireOwned(call.player, cardIndustry);
    auto drop = engine::FromJson<RewardLine>(call.player.Read(Scope::Private, dropKey));
    if (drop.quantity == 0) {
        drop = DrawDrop(call);
        call.player.Write(Scope::Private, dropKey, engine::ToJson(drop));
    }
    return LinesForClient({drop}).at(0);
}

Json ProcessCardIndustryDrop(Call& call) {
    const auto drop = engine::FromJson<RewardLine>(call.player.Read(Scope::Private, dropKey));
    if (call.args.Text("rewardType") != drop.rewardType ||
        call.args.Int("quantity", 1) != drop.quantity) {
        throw Refusal("That is not the drop that is waiting");
    }
    call.player.Erase(Scope::Private, dropKey);
    call.player.GrantItem(drop.rewardType, drop.quantity);
    TakeYield(call.player, cardIndustry);
    return NumberSuccess();
}

Json RedeemNetworth(Call&) {
    return {{"Result", "Rank rewards come in the rank's chest"}};
}

const Function functions[] = {
    {"ProcessPassiveInvestment", StatusStyle::NumberAndMsg, ProcessPassiveInvestment},
    {"ProcessDiamondMine", StatusStyle::Text, ProcessDiamondMine},
    {"GetCardIndustryDrop", StatusStyle::None, GetCardIndustryDrop},
    {"ProcessCardIndustryDrop", StatusStyle::Number, ProcessCardIndustryDrop},
    {"RedeemNetworth", StatusStyle::None, RedeemNetworth},
};

} // namespace
} // namespace server
