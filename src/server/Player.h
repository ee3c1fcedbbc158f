#pragma once

#include "platform/backend/BackendRecords.h"
#include "server/Currency.h"
#include "server/DocumentCache.h"
#include "server/storage/Storage.h"

namespace server {

class Content;

inline constexpr const char* levelStatistic = "Level";
inline constexpr const char* networthStatistic = "Networth All Players";
inline constexpr const char* shipmentsStatistic = "Shipments All Players";

/// The 16 hexadecimal digits by which clients know a player, and the way back.
std::string PublicId(PlayerKey key);
std::optional<PlayerKey> KeyOfPublicId(const std::string& playerId);

/// Everything one player owns, for the length of one transaction. An operation that cannot be
/// done throws a `Refusal`, which undoes the whole call.
class Player {
public:
    /// With a cache, documents that are read again are parsed only when they have changed. Holds
    /// the player until the transaction ends, so that a server beside this one that runs a call of
    /// the same player waits for it.
    Player(Storage& storage, const Content& content, PlayerKey key, engine::DateTime now,
           DocumentCache* cache = nullptr)
        : storage(storage), content(content), key(key), now(now), cache(cache) {
        storage.LockPlayer(key);
    }

    PlayerKey Key() const { return key; }
    std::string Id() const { return PublicId(key); }
    AccountRow Account() const;
    bool Banned() const;
    void AddCentsSpent(int cents);
    /// True for the first claim of `what` (a receipt, say) by any player, false ever after.
    bool ClaimOnce(const std::string& what);
    /// See `Receipts`.
    std::optional<std::string> Receipt(const std::string& kind, const std::string& id) const;
    void KeepReceipt(const std::string& kind, const std::string& id, const std::string& given);

    // The wallet, by currency code. Amounts are rounded to whole units.
    int Balance(const std::string& code) const;
    /// Stops at the largest 32-bit balance.
    void AddCurrency(const std::string& code, double amount);
    /// Refuses an overdraft. Returns what was taken.
    int SpendCurrency(const std::string& code, double amount);
    /// Spends cash and adds it to the net worth.
    void InvestCash(double amount);
    /// The exact sum is kept; the statistic counts its thousands.
    void AddNetworth(double amount);

    // The inventory. Expired items are gone.
    std::vector<platform::ItemInstance> Items() const;
    std::optional<platform::ItemInstance> FindInstance(const std::string& instanceId) const;
    /// The uses of all instances of the item together.
    int CountOf(const std::string& itemId) const;
    /// Returns the item's instances, then those that it unpacked into.
    std::vector<platform::ItemInstance> GrantItem(const platform::CatalogItem& item, int count = 1);
    /// Refuses an id that is in no catalog.
    std::vector<platform::ItemInstance> GrantItem(const std::string& itemId, int count = 1);
    void GrantBundle(const platform::Bundle& bundle);
    /// "cash", "diamonds" and "research" are currencies; any other type is an item id.
    void GrantReward(const std::string& type, int quantity);
    /// Takes uses from one instance and returns how many are left.
    int ConsumeInstance(const std::string& instanceId, int count);
    /// Takes uses from the item's instances, the oldest first.
    void ConsumeItem(const std::string& itemId, int count);

    // Documents.
    /// All of the scope's documents, or only those named.
    platform::Documents Documents(Scope scope, const std::vector<std::string>& keys = {}) const;
    DocumentSizes SizeOfDocuments(Scope scope, const std::vector<std::string>& keys = {}) const;
    /// The documents, or nothing where their keys and texts hold more than `mostBytes`.
    std::optional<platform::Documents> DocumentsWithin(Scope scope,
                                                       const std::vector<std::string>& keys,
                                                       std::int64_t mostBytes) const;
    std::optional<std::string> ReadText(Scope scope, const std::string& name) const;
    /// Appends a document's text, read now, as an answer holds it (`DocumentCache::AppendQuoted`).
    void AppendQuoted(std::string& out, Scope scope, const std::string& name,
                      const std::string& text) const;
    /// Null when the document is missing or is not JSON.
    engine::Json Read(Scope scope, const std::string& name) const;
    /// The same, without a copy.
    std::shared_ptr<const engine::Json> ReadShared(Scope scope, const std::string& name) const;
    /// The same, where only those members of each object are wanted (`DocumentCache::Members`).
    std::shared_ptr<const engine::Json> ReadMembers(Scope scope, const std::string& name,
                                                    const DocumentCache::Members& members) const;
    /// Keeps what a function derived from a document as this transaction read it, for the quick
    /// form of a later call (`QuickCall`). Only for a document that this transaction has not
    /// written: what it writes may yet be undone.
    void Derive(Scope scope, const std::string& name, engine::Json value) const;
    /// Writing "PlayerSave" also sets the statistic "Level".
    void WriteText(Scope scope, const std::string& name, const std::string& text);
    void Write(Scope scope, const std::string& name, const engine::Json& document);
    void Erase(Scope scope, const std::string& name);

    /// 0 for a statistic that was never set.
    std::int64_t Statistic(const std::string& name) const;
    void SetStatistic(const std::string& name, std::int64_t value);

    /// Adds an entry to the journal, cutting a long one short.
    void Record(JournalKind kind, const std::string& name, const std::string& body);

private:
    using Instances = std::vector<platform::ItemInstance>;

    const platform::CatalogItem& RequireItem(const std::string& itemId,
                                             const std::string& preferredVersion) const;
    void Grant(const platform::CatalogItem& item, int count, int depth, Instances& granted);
    void Unpack(const platform::Bundle& bundle, const std::string& version, int count, int depth,
                Instances& granted);
    void Keep(const platform::CatalogItem& item, int count, Instances& granted);
    void TakeUses(ItemRow& row, int count);
    std::optional<ItemRow> FindRow(const std::string& instanceId) const;
    platform::ItemInstance Describe(const ItemRow& row) const;

    Storage& storage;
    const Content& content;
    PlayerKey key;
    engine::DateTime now;
    DocumentCache* cache;
};

} // namespace server
