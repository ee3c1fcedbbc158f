#pragma once

#include "engine/Event.h"
#include "engine/Record.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Product {
    std::string id;
    std::string title;
    /// The price in hundredths of the currency, so that it is exact.
    int cents = 0;
    std::string currencyCode = "USD";

    /// "$4.99", written the way of the player's language.
    std::string PriceText() const;
};

/// A purchase that has been paid for, with its receipt.
struct Transaction {
    std::string id;
    std::string productId;
    /// A `PurchaseData` as JSON text.
    std::string json;
    std::string signature;

    ENGINE_RECORD(Transaction, id, productId, json, signature);
};

/// Stands in for an app store's billing and takes no money; reached through `engine::Shared`.
/// Whoever listens to `SheetChanged` shows the purchase sheet. Every answer comes in a later frame.
class Store {
public:
    struct Listener {
        engine::Owner owner;
        std::function<void()> initialized;
        std::function<void(const std::string& reason)> initializeFailed;
        /// The transaction stays pending, and comes again with each start, until it is confirmed.
        std::function<void(const Transaction&)> purchased;
        /// "UserCancelled", "PurchasingUnavailable", "ExistingPurchasePending" or
        /// "ProductUnavailable".
        std::function<void(const std::string& productId, const std::string& reason)> purchaseFailed;
    };

    void Initialize(std::vector<Product> offered, Listener answers);
    /// Null for what the store does not sell.
    const Product* FindProduct(const std::string& productId) const;

    void InitiatePurchase(const std::string& productId);
    void ConfirmPendingPurchase(const std::string& transactionId);
    /// They are kept among the device's preferences.
    static std::vector<Transaction> Pending();

    // --- The purchase sheet ---
    engine::Event SheetChanged;
    /// Null while the sheet is closed.
    const Product* SheetProduct() const { return FindProduct(sheetProductId); }
    void Pay();
    void Cancel();

    // For tests.
    int initializeFailures = 0;
    bool purchasingAvailable = true;

private:
    std::string CloseSheet();
    void Deliver(const Transaction& transaction) const;
    void Fail(const std::string& productId, const std::string& reason) const;

    std::vector<Product> products;
    Listener listener;
    std::string sheetProductId;
};

} // namespace platform
