#include "server/Registry.h"
#include "server/rewards/Receipts.h"

#include <fmt/format.h>

#include <cmath>

// The live event keeps its cash, workers and resources on the client; the server takes the
// diamonds that the event spends, and draws the flying bonus.
namespace server {
namespace {

using engine::Json;

/// As the main game's cash sells.
constexpr double cashPerDiamond = 2500;
constexpr int mostLevel = 1000;

double PositiveNumber(const Call& call, const std::string& key) {
    const double value = call.args.Number(key);
    if (!(value > 0)) {
        Arguments::Reject(key, "a number above 0");
    }
    return value;
}

/// The client credits the cash; the server only takes the diamonds, once per receipt.
Json EventPurchaseCashWithDiamonds(Call& call) {
    const double amount = PositiveNumber(call, "amountToPurchase");
    const int cost = call.args.Int("cost", 1);
    if (cost != std::ceil(amount / cashPerDiamond)) {
        throw Refusal(fmt::format("{} cash costs {} diamonds, not {}", amount,
                                  std::ceil(amount / cashPerDiamond), cost));
    }
    Receipts receipt(call.player, "EventCashPurchases", ReceiptId(call));
    if (receipt.Given().is_null()) {
        call.player.SpendCurrency(currency::diamonds, cost);
        receipt.Keep(cost);
    }
    return NumberSuccess();
}

/// A normal flying bonus: cash of about the level's worth, workers, or a resource that is open.
Json GetEventPuff(Call& call) {
    const int level = call.args.Int("level", 1, mostLevel);
    for (const char* resource : {"resourceA", "resourceB", "resourceC", "wps"}) {
        if (!(call.args.Number(resource) >= 0)) {
            Arguments::Reject(resource, "a number of at least 0");
        }
    }
    std::vector<std::string> drops{"cash", "workers", "resourceA"};
    if (call.args.Flag("factoryUnlocked")) {
        drops.emplace_back("resourceB");
    }
    if (call.args.Flag("bakeryUnlocked")) {
        drops.emplace_back("resourceC");
    }
    call.args.Flag("adReady");
    const std::string& drop =
        drops[static_cast<std::size_t>(call.random.Range(0, static_cast<int>(drops.size())))];
    const int perLevel =
        call.content.TitleData("EventOneData").at("GlobalVariables").value("CashPerLevel", 0);
    Json result = NumberSuccess();
    result["type"] = "Normal";
    result["drop"] = drop;
    result["quantity"] = drop == "cash" ? level * perLevel : 0;
    return result;
}

/// The client credits the bonus to the event's wallet.
Json GrantEventPuffRewards(Call&) {
    return NumberSuccess();
}

const Function functions[] = {
    {"EventPurchaseCashWithDiamonds", StatusStyle::Number, EventPurchaseCashWithDiamonds},
    {"GetEventPuff", StatusStyle::Number, GetEventPuff},
    {"GrantEventPuffRewards", StatusStyle::Number, GrantEventPuffRewards},
};

} // namespace
} // namespace server
