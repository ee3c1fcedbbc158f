/*
 * Runs the SQL for a player's balances, items and one-time claims, each method one statement on
 * the shared connection. The item reads pass their rows through one reader, so they must select
 * the same six columns in the same order. Reads leave out expired items by the caller's `now`,
 * while the rows stay in the table until a delete removes them. Nothing here opens a transaction;
 * a caller who needs several steps to hold together wraps them in `Transact`.
 */
#include "server/storage/SqlConnection.h"
#include "server/storage/Storage.h"

namespace server {

namespace {

std::vector<ItemRow> ReadItems(Rows rows) {
    std::vector<ItemRow> items;
    while (rows.Next()) {
        // Columns are taken by position: id, item, catalog, uses, purchased, expires. A null
        // `expires` means the item never expires and stays an empty optional.
        items.push_back({rows[0].getInt64(), rows[1].getString(), rows[2].getString(),
                         rows[3].getInt(), engine::DateTime{rows[4].getInt64()}, std::nullopt});
        if (!rows[5].isNull()) {
            items.back().expires = engine::DateTime{rows[5].getInt64()};
        }
    }
    return items;
}

} // namespace

int Storage::Balance(PlayerKey player, const std::string& currency) {
    Rows rows = database->Query("SELECT amount FROM balances WHERE player = ? AND currency = ?",
                                player, currency);
    // A currency the player never held has no row and reads as 0.
    return rows.Next() ? rows[0].getInt() : 0;
}

void Storage::SetBalance(PlayerKey player, const std::string& currency, int amount) {
    database->Execute("INSERT INTO balances (player, currency, amount) VALUES (?, ?, ?) "
                      "ON CONFLICT (player, currency) DO UPDATE SET amount = excluded.amount",
                      player, currency, amount);
}

std::vector<ItemRow> Storage::Items(PlayerKey player, engine::DateTime now) {
    return ReadItems(
        database->Query("SELECT id, item, catalog, uses, purchased, expires FROM items "
                        "WHERE player = ? AND (expires IS NULL OR expires > ?) ORDER BY id",
                        player, now.ticks));
}

std::vector<ItemRow> Storage::ItemsOfKind(PlayerKey player, const std::string& itemId,
                                          engine::DateTime now) {
    return ReadItems(database->Query(
        "SELECT id, item, catalog, uses, purchased, expires FROM items "
        "WHERE player = ? AND item = ? AND (expires IS NULL OR expires > ?) ORDER BY id",
        player, itemId, now.ticks));
}

std::optional<ItemRow> Storage::Item(PlayerKey player, std::int64_t id, engine::DateTime now) {
    const auto items = ReadItems(
        database->Query("SELECT id, item, catalog, uses, purchased, expires FROM items "
                        "WHERE id = ? AND player = ? AND (expires IS NULL OR expires > ?)",
                        id, player, now.ticks));
    return items.empty() ? std::nullopt : std::optional(items.front());
}

// An existing item gets only its uses and expiry written; changes to the other fields of `item`
// are not stored. An id that belongs to another player matches no row.
void Storage::PutItem(PlayerKey player, ItemRow& item) {
    // -1 stands for no expiry on the way to the database, where `nullif` turns it into NULL: ticks
    // of 500 are stored as 500, -1 as NULL.
    const std::int64_t expires = item.expires ? item.expires->ticks : -1;
    if (item.id != 0) {
        database->Execute("UPDATE items SET uses = ?, expires = nullif(CAST(? AS BIGINT), -1) "
                          "WHERE id = ? AND player = ?",
                          item.uses, expires, item.id, player);
        return;
    }
    Rows rows = database->Query("INSERT INTO items (player, item, catalog, uses, purchased, "
                                "expires) VALUES (?, ?, ?, ?, ?, nullif(CAST(? AS BIGINT), -1)) "
                                "RETURNING id",
                                player, item.itemId, item.catalogVersion, item.uses,
                                item.purchased.ticks, expires);
    rows.Next();
    // The caller's row takes the new id, so passing it again updates instead of inserting twice.
    item.id = rows[0].getInt64();
}

void Storage::DeleteItem(std::int64_t id) {
    database->Execute("DELETE FROM items WHERE id = ?", id);
}

// The exact complement of the reads: with `now` at 100, an item expiring at 100 is hidden and
// deleted, one at 101 is kept. A NULL expiry fails the comparison, so lasting items stay.
void Storage::DeleteExpiredItems(PlayerKey player, engine::DateTime now) {
    database->Execute("DELETE FROM items WHERE player = ? AND expires <= ?", player, now.ticks);
}

// The insert itself is the test: a key already present changes 0 rows, which gives false, so no
// separate read can go stale in between.
bool Storage::Claim(PlayerKey player, const std::string& key) {
    return database->Execute(
               "INSERT INTO claims (key, player) VALUES (?, ?) ON CONFLICT (key) DO NOTHING", key,
               player) > 0;
}

} // namespace server
