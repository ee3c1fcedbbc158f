/*
 * Stores the social side of the service: generated rivals, friends, logins, recovery codes, device
 * moves and support messages. Most methods are one or two statements on the shared connection,
 * with no transaction of their own. Rivals also have state in memory: outside Postgres their keys
 * are kept after the first read, and adding or deleting a rival drops them and marks the change so
 * that an undone transaction can drop them again. Names are folded before they reach the database,
 * by the same function for writing and for searching.
 */
#include "platform/Localization.h"
#include "server/storage/SqlConnection.h"
#include "server/storage/Storage.h"

namespace server {

namespace {

// Expects player, email, username and password in that order, and reads only the first row.
std::optional<LoginRow> ReadLogin(Rows rows) {
    if (!rows.Next()) {
        return std::nullopt;
    }
    return LoginRow{rows[0].getInt64(), rows[1].getString(), rows[2].getString(),
                    rows[3].getString()};
}

} // namespace

std::vector<PlayerKey> Storage::Rivals() {
    // The embedded database's rivals change only through this storage; those of a shared one may
    // be made by another server.
    if (rivalKeys && database->Kind() != Dialect::Postgres) {
        return *rivalKeys;
    }
    std::vector<PlayerKey> rivals;
    Rows rows = database->Query("SELECT id FROM players WHERE rival != 0 ORDER BY id");
    while (rows.Next()) {
        rivals.push_back(rows[0].getInt64());
    }
    // An empty list is kept too: a set optional with no keys means there are no rivals, an unset
    // one that they have not been read.
    if (database->Kind() != Dialect::Postgres) {
        rivalKeys = rivals;
    }
    return rivals;
}

// Lists every rival first, then fills in the values of those who hold the statistic, so a rival
// without one stays in the result with no value.
std::vector<Storage::RivalStanding> Storage::RivalStandings(const std::string& name) {
    std::vector<RivalStanding> rivals;
    // The order by id is required: the search below is a binary one over these keys.
    Rows players = database->Query("SELECT id, created FROM players WHERE rival != 0 ORDER BY id");
    while (players.Next()) {
        rivals.push_back({players[0].getInt64(), engine::DateTime{players[1].getInt64()}, {}});
    }
    // The rivals' own boards are not races', which the boards' index leaves out on the embedded
    // database; saying so lets the database read them through it.
    Rows statistics = database->Query(
        {"SELECT statistics.player, statistics.value FROM statistics JOIN players ON players.id = "
         "statistics.player WHERE players.rival != 0 AND statistics.name = ? AND statistics.name "
         "NOT BETWEEN 'Export Race 0' AND 'Export Race :'",
         "SELECT statistics.player, statistics.value FROM statistics JOIN players ON players.id = "
         "statistics.player WHERE players.rival != 0 AND statistics.name = ?"},
        name);
    while (statistics.Next()) {
        const PlayerKey player = statistics[0].getInt64();
        // `lower_bound` gives the first key not below the one sought, so the key must still be
        // compared. With rivals 3, 5 and 9, a row for 7 lands on 9 and is skipped, and a row for
        // 12 lands on the end. That can happen on a shared database when a rival is added between
        // the two queries.
        const auto rival = std::ranges::lower_bound(rivals, player, {}, &RivalStanding::player);
        if (rival != rivals.end() && rival->player == player) {
            rival->value = statistics[1].getInt64();
        }
    }
    return rivals;
}

PlayerKey Storage::AddRival(engine::DateTime created, const std::string& displayName) {
    // The kept keys lack the new rival, so they go. The flag matters as well: `Rivals` may be
    // called again before the commit and keep a key that an undone transaction takes back.
    rivalKeys.reset();
    rivalsChanged = true;
    Rows rows = database->Query("INSERT INTO players (created, display_name, name_key, rival) "
                                "VALUES (?, ?, ?, 1) RETURNING id",
                                created.ticks, displayName, platform::FoldedCase(displayName));
    rows.Next();
    return rows[0].getInt64();
}

// Meant for a rival's key only: the test for a rival guards just the last statement, while the
// statistics and the friend rows go for whatever key is given.
void Storage::DeleteRival(PlayerKey player) {
    rivalKeys.reset();
    rivalsChanged = true;
    // Goes through `EraseStatistics` rather than a plain delete, since boards and rivals' points
    // may also be held in memory.
    EraseStatistics(player);
    database->Execute("DELETE FROM friends WHERE friend = ?", player);
    database->Execute("DELETE FROM players WHERE id = ? AND rival != 0", player);
}

bool Storage::IsRival(PlayerKey player) {
    Rows rows = database->Query("SELECT rival FROM players WHERE id = ?", player);
    // A key without a row counts as no rival.
    return rows.Next() && rows[0].getInt() != 0;
}

// Finds a name only if its stored `name_key` was made by the same folding, as `AddRival` does; a
// change to `FoldedCase` would leave the stored keys behind.
std::optional<PlayerKey> Storage::PlayerNamed(const std::string& displayName) {
    Rows rows = database->Query("SELECT id FROM players WHERE name_key = ? AND name_key != ''",
                                platform::FoldedCase(displayName));
    return rows.Next() ? std::optional(rows[0].getInt64()) : std::nullopt;
}

std::vector<FriendRow> Storage::Friends(PlayerKey player) {
    std::vector<FriendRow> friends;
    Rows rows = database->Query("SELECT friend, tags FROM friends WHERE player = ? ORDER BY friend",
                                player);
    while (rows.Next()) {
        friends.push_back({rows[0].getInt64(),
                           rows[1].isNull() ? std::nullopt : std::optional(rows[1].getString())});
    }
    return friends;
}

// Writes one direction only: `other` appears among the friends of `player`, not the reverse. An
// existing row changes nothing and gives false.
bool Storage::AddFriend(PlayerKey player, PlayerKey other) {
    return database->Execute(
               "INSERT INTO friends (player, friend) VALUES (?, ?) ON CONFLICT DO NOTHING", player,
               other) > 0;
}

// Needs the friend row to exist; without it nothing is written and nothing is reported.
void Storage::SetFriendTags(PlayerKey player, PlayerKey other, const std::string& tags) {
    database->Execute("UPDATE friends SET tags = ? WHERE player = ? AND friend = ?", tags, player,
                      other);
}

std::optional<LoginRow> Storage::LoginOf(PlayerKey player) {
    return ReadLogin(database->Query(
        "SELECT player, email, username, password FROM logins WHERE player = ?", player));
}

std::optional<LoginRow> Storage::LoginByEmail(const std::string& email) {
    // Only the second text lowers both sides in the query; the first compares by the column's own
    // rule.
    return ReadLogin(database->Query(
        {"SELECT player, email, username, password FROM logins WHERE email = ?",
         "SELECT player, email, username, password FROM logins WHERE lower(email) = lower(?)"},
        email));
}

std::optional<LoginRow> Storage::LoginByUsername(const std::string& username) {
    return ReadLogin(database->Query(
        {"SELECT player, email, username, password FROM logins WHERE username = ?",
         "SELECT player, email, username, password FROM logins WHERE lower(username) = lower(?)"},
        username));
}

// For a player who already has a login, only the password hash is replaced; the e-mail and
// username given are ignored.
void Storage::PutLogin(const LoginRow& login) {
    database->Execute("INSERT INTO logins (player, email, username, password) VALUES (?, ?, ?, ?) "
                      "ON CONFLICT (player) DO UPDATE SET password = excluded.password",
                      login.player, login.email, login.username, login.passwordHash);
}

void Storage::AddRecovery(PlayerKey player, const std::string& hash, engine::DateTime expires) {
    // Removing the earlier codes first leaves a player with one valid code at most, the newest.
    database->Execute("DELETE FROM recoveries WHERE player = ?", player);
    database->Execute("INSERT INTO recoveries (hash, player, expires) VALUES (?, ?, ?)", hash,
                      player, expires.ticks);
}

std::optional<PlayerKey> Storage::TakeRecovery(const std::string& hash, engine::DateTime now) {
    std::optional<PlayerKey> player;
    {
        Rows rows = database->Query("SELECT player FROM recoveries WHERE hash = ? AND expires > ?",
                                    hash, now.ticks);
        if (rows.Next()) {
            player = rows[0].getInt64();
        }
    }
    // Uses up the code and also clears every player's expired ones. A code expiring exactly at
    // `now` is refused above and removed here.
    database->Execute("DELETE FROM recoveries WHERE hash = ? OR expires <= ?", hash, now.ticks);
    return player;
}

// A hash already linked has its owner replaced, so a device belongs to one player at a time.
void Storage::MoveDevice(PlayerKey player, const std::string& hash) {
    database->Execute("INSERT INTO devices (hash, player) VALUES (?, ?) "
                      "ON CONFLICT (hash) DO UPDATE SET player = excluded.player",
                      hash, player);
}

void Storage::AddSupportMessage(PlayerKey player, const SupportRow& message) {
    database->Execute(
        "INSERT INTO support (player, time, author, body, unread) VALUES (?, ?, ?, ?, ?)", player,
        message.time.ticks, int{message.fromOperator}, message.body, int{message.fromOperator});
}

std::vector<SupportRow> Storage::SupportMessages(PlayerKey player) {
    std::vector<SupportRow> messages;
    // Messages come in the order of their row ids, not of their times.
    Rows rows = database->Query(
        "SELECT time, author, body FROM support WHERE player = ? ORDER BY id", player);
    while (rows.Next()) {
        messages.push_back(
            {engine::DateTime{rows[0].getInt64()}, rows[1].getInt() != 0, rows[2].getString()});
    }
    return messages;
}

int Storage::UnreadSupportMessages(PlayerKey player) {
    Rows rows =
        database->Query("SELECT count(*) FROM support WHERE player = ? AND unread != 0", player);
    // `count(*)` gives one row even when nothing matches, so the result needs no check.
    rows.Next();
    return rows[0].getInt();
}

std::vector<PlayerKey> Storage::PlayersInSupport() {
    std::vector<PlayerKey> players;
    Rows rows = database->Query("SELECT DISTINCT player FROM support ORDER BY player");
    while (rows.Next()) {
        players.push_back(rows[0].getInt64());
    }
    return players;
}

void Storage::MarkSupportRead(PlayerKey player) {
    database->Execute("UPDATE support SET unread = 0 WHERE player = ? AND unread != 0", player);
}

} // namespace server
