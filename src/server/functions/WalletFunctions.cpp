#include "server/Registry.h"
#include "server/rewards/Receipts.h"

#include <fmt/format.h>

#include <cmath>

namespace server {
namespace {

using engine::Json;

constexpr double cashPerDiamond = 2500;

Json CloudCollectCash(Call& call) {
    const double amount = call.args.Number("amount");
    Receipts receipt(call.player, "CollectedCash", ReceiptId(call));
    if (receipt.Given().is_null()) {
        call.player.AddCurrency(currency::cash, amount);
        receipt.Keep(amount);
    }
    return TextSuccess();
}

Json SpendCash(Call& call) {
    call.player.InvestCash(call.args.Number("amount"));
    return TextSuccess();
}

Json SpendCurrency(Call& call) {
    const std::string& name = call.args.Text("currency");
    const std::optional<std::string> code = currency::CodeOf(name);
    if (!code) {
        Arguments::Reject("currency", "cash, diamonds or research");
    }
    Receipts receipt(call.player, "Payments", ReceiptId(call));
    if (Json given = receipt.Given(); !given.is_null()) {
        return given;
    }
    Json result = TextSuccess();
    result["Spent"] = name;
    result["Amount"] = call.player.SpendCurrency(*code, call.args.Number("amount"));
    result["Source"] = call.args.TextOr("caller", "");
    receipt.Keep(result);
    return result;
}

Json SpendResearch(Call& call) {
    call.player.SpendCurrency(currency::research, call.args.Int("amount"));
    return TextSuccess();
}

Json AddNetworth(Call& call) {
    call.player.AddNetworth(call.args.Number("amount"));
    return TextSuccess();
}

Json CollectReward(Call& call) {
    const std::string& type = call.args.Name("type");
    const int quantity = call.args.Int("quantity");
    Receipts receipt(call.player, "CollectedRewards", ReceiptId(call));
    // The reward tile of a chest opens it on the spot; a chest in the inventory would be a second
    // one.
    if (!type.ends_with("_chest") && receipt.Given().is_null()) {
        call.player.GrantReward(type, quantity);
        receipt.Keep(quantity);
    }
    return TextSuccess();
}

Json PurchaseCashWithDiamonds(Call& call) {
    const double cash = std::ceil(call.args.Number("amountToPurchase"));
    const double price = std::ceil(cash / cashPerDiamond);
    if (call.args.Int("cost") != price) {
        throw Refusal(fmt::format("That much cash costs {:.0f} diamonds", price));
    }
    if (call.player.Balance(currency::cash) + cash > Arguments::largestInt) {
        throw Refusal("The wallet cannot hold that much cash");
    }
    call.player.SpendCurrency(currency::diamonds, price);
    call.player.AddCurrency(currency::cash, cash);
    return NumberSuccess();
}

Json UpdateStat(Call& call) {
    // The other statistics rank players against each other and are the server's to set.
    if (call.args.Text("stat") != levelStatistic) {
        Arguments::Reject("stat", levelStatistic);
    }
    call.player.SetStatistic(levelStatistic, call.args.Int("value"));
    return TextSuccess();
}

/// The starting goods came with the account, so they must not be granted again.
Json NewPlayer(Call&) {
    return TextSuccess();
}

const Function functions[] = {
    {"CloudCollectCash", StatusStyle::Text, CloudCollectCash},
    {"SpendCash", StatusStyle::Text, SpendCash},
    {"SpendCurrency", StatusStyle::Text, SpendCurrency},
    {"SpendResearch", StatusStyle::Text, SpendResearch},
    {"AddNetworth", StatusStyle::Text, AddNetworth},
    {"CollectReward", StatusStyle::Text, CollectReward},
    {"PurchaseCashWithDiamonds", StatusStyle::Number, PurchaseCashWithDiamonds},
    {"UpdateStat", StatusStyle::Text, UpdateStat},
    {"NewPlayer", StatusStyle::Text, NewPlayer},
};

} // namespace
} // namespace server
