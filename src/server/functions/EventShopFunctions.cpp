#include "server/Currency.h"
#include "server/Registry.h"
#include "server/rewards/Receipts.h"

#include <fmt/format.h>

// The live event's shop sells from the event's own catalog for diamonds. Its cash bundles hold
// event cash, which the client keeps: the server takes the diamonds and says how much cash was
// bought, and grants the goods that the inventory holds (chests, time travels).
namespace server {
namespace {

using engine::Json;

/// Once per receipt: a purchase whose answer was lost, even across a restart of the game, is sent
/// again under its receipt and answered as the first time, without a second charge.
Json EventShopPurchase(Call& call) {
    const std::string& version = call.args.Name("catalogVersion");
    const std::string& itemId = call.args.Name("itemId");
    const int price = call.args.Int("price");
    const std::string receiptId = ReceiptId(call);
    if (receiptId.empty()) {
        Arguments::Reject("receiptId", "the purchase's receipt");
    }
    if (version == Content::primaryCatalog) {
        throw Refusal("WrongCatalog", "The event's shop sells only from an event's catalog");
    }
    const platform::CatalogItem* item = call.content.FindInCatalog(version, itemId);
    if (!item) {
        throw Refusal("ItemNotFound",
                      fmt::format("The catalog {} has no item \"{}\"", version, itemId), 404);
    }
    const std::optional<int> cost = item->Price(currency::diamonds);
    if (!cost) {
        throw Refusal("WrongCurrency", fmt::format("{} is not sold for diamonds", itemId));
    }
    if (*cost != price) {
        throw Refusal("WrongPrice",
                      fmt::format("{} costs {} diamonds, not {}", itemId, *cost, price));
    }

    Receipts receipt(call.player, "EventShopPurchases", receiptId);
    if (Json given = receipt.Given(); !given.is_null()) {
        return given;
    }
    call.player.SpendCurrency(currency::diamonds, price);
    Json result = NumberSuccess();
    result["ItemId"] = itemId;
    if (item->itemClass == currency::eventCashBundle && item->bundle) {
        // Event cash lives in the event's save, so the bundle's cash is the client's to credit.
        result["Cash"] = item->bundle->currencies.value_or(currency::cash, 0);
        result["Items"] = Json::array();
    } else {
        result["Cash"] = 0;
        result["Items"] = engine::ToJson(call.player.GrantItem(*item));
    }
    receipt.Keep(result);
    return result;
}

const Function functions[] = {
    {"EventShopPurchase", StatusStyle::Number, EventShopPurchase},
};

} // namespace
} // namespace server
