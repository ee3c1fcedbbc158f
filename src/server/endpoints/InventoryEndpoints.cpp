/*
 * Answers with the catalog and the player's holdings, and lets items be bought and used up. The
 * catalog depends on the content alone and is kept as finished text, while the other handlers work
 * on call.player. PurchaseItem makes its own checks against the catalog before it touches the
 * balance.
 */
#include "server/Registry.h"

#include <fmt/format.h>

namespace server {
namespace {

using engine::Json;

/// The largest answer that the game asks for at every start; written straight to text, once for
/// each version while the content stands.
std::string GetCatalog(ContentCall& call) {
    // The version is part of the key under which the text is kept; without it, one version's
    // catalog would answer for another.
    const std::string version = call.args.TextOr("catalogVersion", "");
    return call.content.Derived<std::string>(
        "GetCatalog " + version, [&version](const Content& content) {
            std::string text = R"({"catalog":)";
            engine::detail::AppendJsonText(text, content.Catalog(version));
            text += '}';
            return text;
        });
}

Json GetInventory(Call& call) {
    platform::InventoryResult inventory{call.player.Items(), {}};
    for (const char* code : currency::all) {
        inventory.currencies[code] = call.player.Balance(code);
    }
    return engine::ToJson(inventory);
}

Json PurchaseItem(Call& call) {
    const std::string& itemId = call.args.Name("itemId");
    const std::string& code = call.args.Name("currency");
    const int price = call.args.Int("price");

    const platform::CatalogItem* item =
        call.content.FindInCatalog(call.args.TextOr("catalogVersion", ""), itemId);
    if (!item) {
        throw Refusal("ItemNotFound", fmt::format("The catalog has no item \"{}\"", itemId), 404);
    }
    // Past this test the item has a price in this currency, which the dereference in the next
    // refusal needs.
    if (!currency::IsCode(code) || !item->Price(code)) {
        throw Refusal("WrongCurrency", fmt::format("{} is not sold for {}", itemId, code));
    }
    // The price sent must equal the catalog's: for an item at 50, both 40 and 60 are refused.
    if (item->Price(code) != price) {
        throw Refusal("WrongPrice",
                      fmt::format("{} costs {} {}", itemId, *item->Price(code), code));
    }
    if (item->unique && call.player.CountOf(itemId) > 0) {
        throw Refusal("ItemAlreadyOwned", fmt::format("The player already owns {}", itemId), 409);
    }
    // Paid before granted, so a throw while spending leaves no item handed out.
    call.player.SpendCurrency(code, price);
    return engine::ToJson(platform::PurchaseResult{call.player.GrantItem(*item)});
}

Json ConsumeItem(Call& call) {
    const std::string& instanceId = call.args.Name("instanceId");
    // A call without "count" uses up one.
    const int left = call.player.ConsumeInstance(instanceId, call.args.Int("count", 1));
    return engine::ToJson(platform::ConsumeResult{instanceId, left});
}

const Endpoint endpoints[] = {
    {"GetCatalog", GetCatalog},
    {"GetInventory", GetInventory},
    {"PurchaseItem", PurchaseItem},
    {"ConsumeItem", ConsumeItem},
};

} // namespace
} // namespace server
