/*
 * Lists, grants and consumes one player's items, kept as rows in storage and described to clients
 * with the help of the catalog. A grant runs through `Grant`, which has `Keep` store the item and
 * `Unpack` open its bundle; `Unpack` pays out currencies and calls `Grant` again for the items
 * inside, with a depth that ends the recursion. Consuming first checks that enough uses are held,
 * then takes them with `TakeUses`. Queries pass the player's `now`, so that one moment decides
 * what has expired.
 */
#include "server/Content.h"
#include "server/Currency.h"
#include "server/Player.h"
#include "server/Refusal.h"

#include <fmt/format.h>

#include <charconv>

namespace server {

using platform::CatalogItem;
using platform::ItemInstance;

namespace {

/// Bounds the work of one grant of items that do not stack.
constexpr int mostCopies = 1000;
// Also ends a bundle that contains itself. An item granted directly has depth 0, so bundles at
// depths 0 to 3 are opened and one at depth 4 throws.
constexpr int deepestBundle = 4;

// Bounds from above only; callers pass counts that are not negative.
int Capped(std::int64_t count) {
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

Refusal TooFew(const std::string& itemId, int needed, int held) {
    return {"InsufficientUses",
            fmt::format("Not enough {}: {} needed, {} held", itemId, needed, held)};
}

void RequireCount(int count) {
    if (count < 0) {
        throw Refusal("InvalidParams", "A count must not be negative");
    }
}

} // namespace

std::vector<ItemInstance> Player::Items() const {
    Instances instances;
    for (const ItemRow& row : storage.Items(key, now)) {
        instances.push_back(Describe(row));
    }
    return instances;
}

std::optional<ItemInstance> Player::FindInstance(const std::string& instanceId) const {
    const std::optional<ItemRow> row = FindRow(instanceId);
    return row ? std::optional(Describe(*row)) : std::nullopt;
}

int Player::CountOf(const std::string& itemId) const {
    // Summed in 64 bits, as stacks may together exceed an int: two of 2,000,000,000 uses are
    // reported as 2,147,483,647.
    std::int64_t count = 0;
    for (const ItemRow& row : storage.ItemsOfKind(key, itemId, now)) {
        count += row.uses;
    }
    return Capped(count);
}

std::vector<ItemInstance> Player::GrantItem(const CatalogItem& item, int count) {
    RequireCount(count);
    Instances granted;
    if (count > 0) {
        Grant(item, count, 0, granted);
    }
    return granted;
}

std::vector<ItemInstance> Player::GrantItem(const std::string& itemId, int count) {
    return GrantItem(RequireItem(itemId, {}), count);
}

void Player::GrantBundle(const platform::Bundle& bundle) {
    Instances granted;
    Unpack(bundle, {}, 1, 0, granted);
}

// A negative quantity is refused on both paths, by `CheckedAmount` for currencies and by
// `RequireCount` for items.
void Player::GrantReward(const std::string& type, int quantity) {
    if (const auto code = currency::CodeOf(type)) {
        AddCurrency(*code, quantity);
    } else {
        GrantItem(type, quantity);
    }
}

int Player::ConsumeInstance(const std::string& instanceId, int count) {
    RequireCount(count);
    std::optional<ItemRow> row = FindRow(instanceId);
    if (!row) {
        throw Refusal("ItemNotFound", fmt::format("The inventory holds no item \"{}\"", instanceId),
                      404);
    }
    // `TakeUses` does not check, so this must come first. It lowers `row->uses` in place, which
    // makes the value returned below what is left, 0 if the row was deleted.
    if (count > row->uses) {
        throw TooFew(row->itemId, count, row->uses);
    }
    TakeUses(*row, count);
    return row->uses;
}

void Player::ConsumeItem(const std::string& itemId, int count) {
    RequireCount(count);
    // Checks the total before touching a row. Taking 3 from instances of 2 and 5 uses then deletes
    // the first and leaves 4 in the second.
    if (const int held = CountOf(itemId); count > held) {
        throw TooFew(itemId, count, held);
    }
    for (ItemRow& row : storage.ItemsOfKind(key, itemId, now)) {
        const int taken = std::min(count, row.uses);
        TakeUses(row, taken);
        count -= taken;
    }
}

const CatalogItem& Player::RequireItem(const std::string& itemId,
                                       const std::string& preferredVersion) const {
    const CatalogItem* item = content.FindItem(itemId, preferredVersion);
    if (!item) {
        throw Refusal("ItemNotFound", fmt::format("There is no item \"{}\"", itemId), 404);
    }
    return *item;
}

void Player::Grant(const CatalogItem& item, int count, int depth, Instances& granted) {
    // A bundle with no lifetime, and neither unique nor stackable, has nothing to keep once it is
    // opened.
    const bool onlyAWrapper =
        item.bundle && item.lifetimeSeconds <= 0 && !item.unique && !item.stackable;
    if (item.transient || onlyAWrapper) {
        // Reported to the caller but not stored: the row id 0 becomes an empty instance id in
        // `Describe`.
        granted.push_back(
            Describe({0, item.itemId, item.catalogVersion, count, now, std::nullopt}));
    } else {
        Keep(item, count, granted);
    }
    // An event's cash bundle holds the event's own cash, which the client keeps: it grants none of
    // the main game's.
    if (item.bundle && item.itemClass != currency::eventCashBundle) {
        if (depth == deepestBundle) {
            throw std::runtime_error(
                fmt::format("The bundle \"{}\" is nested too deeply", item.itemId));
        }
        Unpack(*item.bundle, item.catalogVersion, count, depth + 1, granted);
    }
}

void Player::Unpack(const platform::Bundle& bundle, const std::string& version, int count,
                    int depth, Instances& granted) {
    for (const auto& [code, amount] : bundle.currencies) {
        if (code == currency::eventCash) {
            continue;
        }
        // Multiplied as doubles, so a large amount times a large count cannot overflow;
        // `AddCurrency` caps the balance.
        AddCurrency(code, static_cast<double>(amount) * count);
    }
    // Adds up repeated ids, so that an item is granted in one go: a, b, a with a count of 3
    // becomes 6 of a and 3 of b.
    engine::OrderedMap<std::string, std::int64_t> counts;
    for (const std::string& itemId : bundle.items) {
        counts[itemId] += count;
    }
    for (const auto& [itemId, total] : counts) {
        Grant(RequireItem(itemId, version), Capped(total), depth, granted);
    }
}

// Stores an item in one of two ways: plain items get a row per copy, while stackable, unique and
// expiring ones share a row that is updated if the player already holds it.
void Player::Keep(const CatalogItem& item, int count, Instances& granted) {
    const ItemRow fresh{0, item.itemId, item.catalogVersion, 1, now, std::nullopt};
    const bool expires = item.lifetimeSeconds > 0;
    if (!item.stackable && !item.unique && !expires) {
        if (count > mostCopies) {
            throw Refusal("InvalidParams", fmt::format("At most {} of {} can be granted at once",
                                                       mostCopies, item.itemId));
        }
        for (int copy = 0; copy < count; ++copy) {
            // Copies `fresh` each time, so that every row starts out with id 0 and is not taken
            // for the one before.
            ItemRow row = fresh;
            storage.PutItem(key, row);
            granted.push_back(Describe(row));
        }
        return;
    }

    const std::vector<ItemRow> held = storage.ItemsOfKind(key, item.itemId, now);
    ItemRow row = held.empty() ? fresh : held.front();
    if (expires) {
        storage.DeleteExpiredItems(key, now);
        // Time is added to what remains: with a lifetime of 3,600 seconds, granting 2 to an item
        // that has ten minutes left makes it last two hours and ten minutes. The uses do not grow,
        // even if the item is stackable.
        row.expires =
            row.expires.value_or(now).AddSeconds(static_cast<double>(item.lifetimeSeconds) * count);
    } else if (item.stackable) {
        // A fresh row already says 1 use, which must not count: a first grant of 3 stores 3, and 2
        // more make 5. A unique item that is not stackable skips this and keeps its uses, whatever
        // the count.
        row.uses = Capped(std::int64_t{count} + (held.empty() ? 0 : row.uses));
    }
    storage.PutItem(key, row);
    granted.push_back(Describe(row));
}

// The caller makes sure that `count` does not exceed `row.uses`. A row that is used up is deleted,
// not kept at 0.
void Player::TakeUses(ItemRow& row, int count) {
    row.uses -= count;
    if (row.uses == 0) {
        storage.DeleteItem(row.id);
    } else {
        storage.PutItem(key, row);
    }
}

std::optional<ItemRow> Player::FindRow(const std::string& instanceId) const {
    std::int64_t id = 0;
    std::from_chars(instanceId.data(), instanceId.data() + instanceId.size(), id);
    // Printing the number again refuses ids such as "007", "12x" or an empty text, which
    // `from_chars` alone would let by.
    return std::to_string(id) == instanceId ? storage.Item(key, id, now) : std::nullopt;
}

ItemInstance Player::Describe(const ItemRow& row) const {
    // May be null; the item is then still described, with its class and name left empty.
    const CatalogItem* item = content.FindItem(row.itemId, row.catalogVersion);
    return {.itemId = row.itemId,
            .instanceId = row.id == 0 ? "" : std::to_string(row.id),
            .catalogVersion = row.catalogVersion,
            .itemClass = item ? item->itemClass : "",
            .displayName = item ? item->displayName : "",
            .remainingUses = row.uses,
            .purchaseDate = row.purchased,
            .expiration = row.expires};
}

} // namespace server
