#pragma once

#include "engine/DateTime.h"
#include "engine/Json.h"
#include "engine/OrderedMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the game and the backend service say to each other. Field names are the JSON keys.
namespace platform {

/// A call that failed or was refused.
struct BackendError {
    std::string endpoint;
    std::string code; ///< "ServiceUnavailable", "InsufficientFunds", ...
    std::string message;
    std::map<std::string, std::string> details;
    int status = 0; ///< The HTTP status.

    std::string DetailsText() const;
    /// The whole error in one line, for the log.
    std::string Report() const;

    ENGINE_RECORD(BackendError, endpoint, code, message, details, status);
};

/// The result of a call that has nothing to tell.
struct EmptyResult {};

struct AccountInfo {
    std::string playerId;
    engine::DateTime firstLogin;
    std::string username;
    std::string email;

    ENGINE_RECORD(AccountInfo, playerId, firstLogin, username, email);
};

struct PlayerProfile {
    std::string playerId;
    std::string displayName;     ///< Empty when the player has none.
    std::int64_t centsSpent = 0; ///< Lifetime spend in US cents.

    ENGINE_RECORD(PlayerProfile, playerId, displayName, centsSpent);
};

struct LoginResult {
    std::string session;
    std::string playerId;
    std::string entityId;
    std::string entityType;
    bool newlyCreated = false;
    AccountInfo account;
    PlayerProfile profile;
    std::vector<std::string> variants; ///< The test groups that the player is in.

    ENGINE_RECORD(LoginResult, session, playerId, entityId, entityType, newlyCreated, account,
                  profile, variants);
};

/// Title data, player data or read-only data: JSON text by key.
using Documents = std::map<std::string, std::string>;
/// A document's text as the client keeps it, shared with a reader that keeps it as well, so that
/// an answer that repeats the text copies none of it. Never null.
using SharedText = std::shared_ptr<const std::string>;
/// Documents by key, each text shared so.
using SharedDocuments = std::map<std::string, SharedText>;
/// A write to the player data. Keys that are not named stay; a key without a value is deleted.
using DocumentChanges = std::map<std::string, std::optional<std::string>>;

struct DataResult {
    Documents data;

    ENGINE_RECORD(DataResult, data);
};

struct TimeResult {
    engine::DateTime time;

    ENGINE_RECORD(TimeResult, time);
};

struct NewsItem {
    std::string newsId;
    std::string title;
    std::string body;
    engine::DateTime timestamp;

    ENGINE_RECORD(NewsItem, newsId, title, body, timestamp);
};

struct NewsResult {
    std::vector<NewsItem> news; ///< The newest first.

    ENGINE_RECORD(NewsResult, news);
};

/// Amounts by currency code ("CS", "DM", "RS"), in the order they are listed.
using CurrencyAmounts = engine::OrderedMap<std::string, int>;

/// What an item unpacks into when it is granted.
struct Bundle {
    std::vector<std::string> items; ///< An id is repeated for its quantity.
    CurrencyAmounts currencies;

    ENGINE_RECORD(Bundle, items, currencies);
};

struct CatalogItem {
    std::string itemId;
    std::string catalogVersion;
    std::string itemClass;
    std::string displayName;
    std::string description;
    CurrencyAmounts prices; ///< "RM" is real money in US cents, which only a store takes.
    std::vector<std::string> tags;
    std::string customData; ///< JSON text, or empty.
    std::optional<Bundle> bundle;
    bool stackable = false;  ///< All copies share one instance, counted by its uses.
    bool unique = false;     ///< A second copy cannot be bought.
    bool transient = false;  ///< Never enters the inventory, like a bundle that has no lifetime.
    int lifetimeSeconds = 0; ///< Above 0 the instance expires; another copy extends it.

    std::optional<int> Price(const std::string& currency) const;

    ENGINE_RECORD(CatalogItem, itemId, catalogVersion, itemClass, displayName, description, prices,
                  tags, customData, bundle, stackable, unique, transient, lifetimeSeconds);
};

struct CatalogResult {
    std::vector<CatalogItem> catalog;

    ENGINE_RECORD(CatalogResult, catalog);
};

struct ItemInstance {
    std::string itemId;
    std::string instanceId; ///< Empty for a granted item that does not enter the inventory.
    std::string catalogVersion;
    std::string itemClass;
    std::string displayName;
    int remainingUses = 1;
    std::optional<engine::DateTime> purchaseDate;
    std::optional<engine::DateTime> expiration;

    ENGINE_RECORD(ItemInstance, itemId, instanceId, catalogVersion, itemClass, displayName,
                  remainingUses, purchaseDate, expiration);
};

struct InventoryResult {
    std::vector<ItemInstance> items;
    std::map<std::string, int> currencies;

    ENGINE_RECORD(InventoryResult, items, currencies);
};

struct PurchaseRequest {
    std::string catalogVersion; ///< Empty for the primary catalog.
    std::string itemId;
    std::string currency;
    int price = 0; ///< The price that the player was shown; any but the catalog's is refused.

    ENGINE_RECORD(PurchaseRequest, catalogVersion, itemId, currency, price);
};

struct PurchaseResult {
    std::vector<ItemInstance> items; ///< The bought item, then what it unpacked into.

    ENGINE_RECORD(PurchaseResult, items);
};

struct ConsumeResult {
    std::string instanceId;
    int remainingUses = 0;

    ENGINE_RECORD(ConsumeResult, instanceId, remainingUses);
};

struct StatisticsResult {
    std::map<std::string, std::int64_t> statistics; ///< Without those that were never set.

    ENGINE_RECORD(StatisticsResult, statistics);
};

struct LeaderboardRow {
    std::string playerId;
    std::string displayName;
    int position = 0; ///< Counted from 0.
    std::int64_t value = 0;

    ENGINE_RECORD(LeaderboardRow, playerId, displayName, position, value);
};

struct LeaderboardResult {
    std::vector<LeaderboardRow> rows;

    ENGINE_RECORD(LeaderboardResult, rows);
};

/// A server function that broke down. Its call still counts as a success, and changed nothing.
struct ScriptError {
    std::string code;
    std::string message;
    std::string stackTrace;

    ENGINE_RECORD(ScriptError, code, message, stackTrace);
};

struct FunctionResult {
    engine::Json result; ///< Null when the function returned nothing.
    std::optional<ScriptError> error;

    bool HasResult() const { return !result.is_null(); }
    /// Whether the result's "Status" is "Success" or 1.
    bool Succeeded() const;
    /// The result's "Message", or empty.
    std::string Message() const;

    ENGINE_RECORD(FunctionResult, result, error);
};

} // namespace platform
