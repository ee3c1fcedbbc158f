/*
 * Handles two purchases made with cards: a production upgrade paid for in cards and cash, and a
 * bought pack that is opened into random cards. The listed odds and the draws use the same weights
 * from the table "CardPackOdds", so a change there moves both together.
 */
#include "server/Registry.h"
#include "server/rewards/Receipts.h"

namespace server {
namespace {

/// A card that a pack can hold, under the id by which the shop lists its odds.
struct PackCard {
    std::string ItemId;
    std::string Card;
    // Counts against the sum of all weights: 3 in a total of 12 is a chance of a quarter. A card
    // of weight 0 is never drawn.
    int Weight = 0;

    ENGINE_RECORD(PackCard, ItemId, Card, Weight);
};

const std::map<int, std::string> packsBySize{
    {1, "cardRandomOne"}, {4, "cardRandomFour"}, {8, "cardRandomEight"}};

engine::Json PurchaseProductionUpgrade(Call& call) {
    Receipts receipt(call.player, "PaidUpgrades", ReceiptId(call));
    // A call whose receipt was kept earlier succeeds again without paying twice.
    if (!receipt.Given().is_null()) {
        return NumberSuccess();
    }
    const int cashCost = call.args.Int("cashCost");
    const int cardCost = call.args.Int("cardCost", 1);
    const auto stack = call.player.FindInstance(call.args.Text("instanceId"));
    if (!stack || stack->itemClass != "card") {
        throw Refusal("There is no such stack of cards");
    }
    call.player.ConsumeInstance(stack->instanceId, cardCost);
    call.player.InvestCash(cashCost);
    // Kept only after both payments, so a call refused above leaves no receipt and can be tried
    // again.
    receipt.Keep(true);
    return NumberSuccess();
}

int TotalWeight(const std::vector<PackCard>& cards) {
    int total = 0;
    for (const PackCard& card : cards) {
        total += card.Weight;
    }
    return total;
}

engine::Json ListOdds(const std::vector<PackCard>& cards) {
    // A double, since whole numbers would divide 3 by 12 to 0.
    const double total = TotalWeight(cards);
    engine::Json odds = engine::Json::array();
    for (const PackCard& card : cards) {
        odds.push_back({{"ItemId", card.ItemId}, {"Odds", card.Weight / total}});
    }
    return {{"Odds", odds}};
}

// The ticket runs from 0 to the total less 1, and each card takes its weight off it. With weights
// 5, 3 and 2, ticket 6 falls to 1 and then to -2, which picks the second card. The result refers
// into `cards`.
const PackCard& Draw(const std::vector<PackCard>& cards, engine::Random& random) {
    int ticket = random.Range(0, TotalWeight(cards));
    for (const PackCard& card : cards) {
        ticket -= card.Weight;
        if (ticket < 0) {
            return card;
        }
    }
    throw std::logic_error("No card of the packs has any weight");
}

/// Lists the odds, or opens a pack that the player has bought.
engine::Json GetRandomBuildingUpgrades(Call& call) {
    const auto cards = engine::FromJson<std::vector<PackCard>>(call.content.Table("CardPackOdds"));
    // Answered before the purchase is looked at, so asking for the odds uses up no pack.
    if (call.args.Flag("odds")) {
        return ListOdds(cards);
    }
    if (!call.args.Flag("isPurchase")) {
        throw Refusal("Cards are drawn only from a pack that was bought");
    }
    const int number = call.args.Int("number");
    if (!packsBySize.contains(number)) {
        Arguments::Reject("number", "1, 4 or 8");
    }
    call.player.ConsumeItem(packsBySize.at(number), 1);
    engine::Json drawn = engine::Json::array();
    // Each draw is made from the full list, so one pack can hold the same card more than once.
    for (int count = 0; count < number; ++count) {
        const std::string& id = Draw(cards, call.random).Card;
        call.player.GrantItem(id);
        drawn.push_back(id);
    }
    return {{"Cards", drawn}};
}

const Function functions[] = {
    {"PurchaseProductionUpgrade", StatusStyle::Number, PurchaseProductionUpgrade},
    {"GetRandomBuildingUpgrades", StatusStyle::Number, GetRandomBuildingUpgrades},
};

} // namespace
} // namespace server
