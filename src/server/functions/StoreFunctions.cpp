#include "platform/TestReceipt.h"
#include "server/Currency.h"
#include "server/Registry.h"
#include "server/rewards/CardDraw.h"
#include "server/rewards/RewardLine.h"

namespace server {
namespace {

platform::PurchaseData ReadReceipt(const Call& call) {
    const std::string& json = call.args.Text("ReceiptJson");
    if (!call.options.acceptTestReceipts) {
        throw Refusal("InvalidReceipt", "This server honours no receipts of the test store");
    }
    if (call.args.Text("Signature") != platform::TestSignature(json)) {
        throw Refusal("InvalidReceipt", "The signature is not that of the receipt");
    }
    const auto receipt = engine::TryFromJsonText<platform::PurchaseData>(json);
    if (!receipt || receipt->packageName != platform::storePackageName ||
        receipt->purchaseState != 0 || receipt->purchaseToken.empty() ||
        receipt->purchaseToken.size() > Arguments::longestName) {
        throw Refusal("InvalidReceipt", "This is no receipt of a paid purchase");
    }
    return *receipt;
}

/// Grants a receipt's product once. Its owner may show it again, for an answer may have been lost:
/// that succeeds and grants nothing.
engine::Json ValidateReceipt(Call& call) {
    const platform::PurchaseData receipt = ReadReceipt(call);
    call.args.Name("CurrencyCode");
    call.args.Int("PurchasePrice");
    const platform::CatalogItem* item =
        call.content.FindInCatalog(call.args.TextOr("CatalogVersion", ""), receipt.productId);
    if (!item || !item->Price(currency::realMoney)) {
        throw Refusal("InvalidReceipt", "The store does not sell that product");
    }

    const bool isNew = call.player.ClaimOnce("receipt " + receipt.purchaseToken);
    const bool isNewToPlayer = call.player.ClaimOnce(
        "purchase " + call.player.Id() + " " + receipt.productId + " " + receipt.purchaseToken);
    if (!isNew && isNewToPlayer) {
        throw Refusal("ReceiptAlreadyUsed", "The receipt has been used already", 409);
    }
    platform::PurchaseResult result;
    if (isNew) {
        result.items = call.player.GrantItem(*item);
        call.player.AddCentsSpent(*item->Price(currency::realMoney));
    }
    return engine::ToJson(result);
}

/// Trades the placeholders that an offer has put into the inventory for cards.
engine::Json GetRandomCardsAndProcess(Call& call) {
    const std::pair<std::string, CardKind> kinds[]{{"Common", CardKind::Production},
                                                   {"Uncommon", CardKind::Investment},
                                                   {"Epic", CardKind::Building},
                                                   {"Legendary", CardKind::Global}};
    constexpr int stacksPerRarity = 3;
    const CardDraw draw(call, PlayerProgress::Of(call.player));
    RewardLines drawn;
    for (const auto& [word, kind] : kinds) {
        const int count = call.args.Int(word + "Quantity");
        if (!call.args.Flag(word) || count == 0) {
            continue;
        }
        call.player.ConsumeItem("card" + word, count);
        RewardLines stacks = draw.Stacks(kind, count, stacksPerRarity);
        if (stacks.empty()) {
            stacks.push_back({draw.One(kind), RarityOf(kind), count});
        }
        drawn.insert(drawn.end(), stacks.begin(), stacks.end());
    }
    GrantLines(call.player, drawn);
    return {{"processed", LinesForClient(drawn)}, {"failed", engine::Json::array()}};
}

const Endpoint endpoints[] = {{"ValidateReceipt", ValidateReceipt}};
const Function functions[] = {
    {"GetRandomCardsAndProcess", StatusStyle::None, GetRandomCardsAndProcess}};

} // namespace
} // namespace server
