/*
 * Runs a purchase from request to confirmation without a real payment. A request that passes its
 * checks opens the sheet; paying turns it into a signed transaction, which is saved in the
 * device's preferences and then handed to the listener. It stays saved until confirmed, and a
 * successful initialization delivers what is left again. Answers go through deferred calls tied to
 * the listener's owner, so Initialize has to come first.
 */
#include "platform/Store.h"

#include "engine/Json.h"
#include "engine/Numbers.h"
#include "engine/World.h"
#include "platform/Device.h"
#include "platform/Localization.h"
#include "platform/Services.h"
#include "platform/TestReceipt.h"

#include <algorithm>
#include <fmt/format.h>
#include <random>

namespace platform {
namespace {

constexpr const char* pendingKey = "pendingPurchases";

void KeepPending(const std::vector<Transaction>& pending) {
    ThisDevice().SetPreference(pendingKey, engine::ToJsonText(pending));
}

Transaction NewTransaction(const std::string& productId) {
    // Not from the world's numbers: two runs with one seed must not make the same receipt.
    std::random_device source;
    // Three 32-bit values, each padded to eight hex digits, give 24 characters; the token also
    // serves as the transaction's id.
    const std::string token = fmt::format("{:08x}{:08x}{:08x}", source(), source(), source());
    const std::string json = engine::ToJsonText(
        PurchaseData{"TEST." + token, storePackageName, productId,
                     engine::ToInt64(engine::DeviceUtcNow().ToUnixSeconds() * 1000), 0, token});
    return {token, productId, json, TestSignature(json)};
}

} // namespace

std::string Product::PriceText() const {
    // The qualifier is needed, as the member's own name hides the free function.
    return platform::PriceText(cents, currencyCode);
}

void Store::Initialize(std::vector<Product> offered, Listener answers) {
    listener = std::move(answers);
    products.clear();
    sheetProductId.clear();
    // Each failing call uses up one: with 2 set, two calls fail and the third succeeds. The
    // products stay empty after a failure, so purchases are refused.
    if (initializeFailures > 0) {
        --initializeFailures;
        engine::Defer(listener.owner,
                      [failed = listener.initializeFailed] { failed("PurchasingUnavailable"); });
        return;
    }
    products = std::move(offered);
    // Queued ahead of the pending transactions.
    engine::Defer(listener.owner, listener.initialized);
    for (const Transaction& transaction : Pending()) {
        Deliver(transaction);
    }
}

const Product* Store::FindProduct(const std::string& productId) const {
    // The pointer leads into the product list, so it must not be kept across Initialize.
    const auto found = std::ranges::find(products, productId, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

void Store::InitiatePurchase(const std::string& productId) {
    if (!purchasingAvailable) {
        Fail(productId, "PurchasingUnavailable");
    } else if (!FindProduct(productId)) {
        Fail(productId, "ProductUnavailable");
    } else if (SheetProduct() ||
               std::ranges::count(Pending(), productId, &Transaction::productId) > 0) {
        Fail(productId, "ExistingPurchasePending");
    } else {
        sheetProductId = productId;
        SheetChanged.Raise();
    }
}

void Store::ConfirmPendingPurchase(const std::string& transactionId) {
    std::vector<Transaction> pending = Pending();
    // An unknown id removes nothing, so confirming twice is harmless.
    std::erase_if(pending, [&](const Transaction& each) { return each.id == transactionId; });
    KeepPending(pending);
}

std::vector<Transaction> Store::Pending() {
    const std::string stored = ThisDevice().Preference(pendingKey).value_or("[]");
    // Text that cannot be read counts as no pending purchases.
    return engine::TryFromJsonText<std::vector<Transaction>>(stored).value_or(
        std::vector<Transaction>{});
}

void Store::Pay() {
    if (SheetProduct()) {
        std::vector<Transaction> pending = Pending();
        pending.push_back(NewTransaction(CloseSheet()));
        // Saved before it is delivered, so that a purchase survives the program ending before the
        // listener is called.
        KeepPending(pending);
        Deliver(pending.back());
    }
}

void Store::Cancel() {
    if (SheetProduct()) {
        Fail(CloseSheet(), "UserCancelled");
    }
}

std::string Store::CloseSheet() {
    // The id is cleared before the event is raised, so listeners that ask for the sheet's product
    // already find it closed.
    std::string productId = std::exchange(sheetProductId, {});
    SheetChanged.Raise();
    return productId;
}

void Store::Deliver(const Transaction& transaction) const {
    // The callback and transaction are captured by value, as the caller's list is gone when the
    // call runs.
    engine::Defer(listener.owner,
                  [purchased = listener.purchased, transaction] { purchased(transaction); });
}

void Store::Fail(const std::string& productId, const std::string& reason) const {
    engine::Defer(listener.owner, [failed = listener.purchaseFailed, productId, reason] {
        failed(productId, reason);
    });
}

} // namespace platform
