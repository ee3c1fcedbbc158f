#pragma once

#include <array>

namespace server {

/// Entry n takes a database from version n to version n + 1. Append; never edit a released entry.
/// Times are `engine::DateTime` ticks.
inline constexpr std::array schemaMigrations{
    R"sql(
CREATE TABLE players (
    id             INTEGER PRIMARY KEY,
    created        INTEGER NOT NULL,
    display_name   TEXT    NOT NULL DEFAULT '',
    banned         INTEGER NOT NULL DEFAULT 0,
    cents_spent    INTEGER NOT NULL DEFAULT 0,
    networth       REAL    NOT NULL DEFAULT 0,
    games_services TEXT UNIQUE
);
CREATE TABLE devices (
    hash   TEXT PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players
) WITHOUT ROWID;
CREATE TABLE sessions (
    id     INTEGER PRIMARY KEY,
    hash   TEXT    NOT NULL UNIQUE,
    player INTEGER NOT NULL REFERENCES players
);
CREATE INDEX sessions_by_player ON sessions (player);
CREATE TABLE documents (
    player INTEGER NOT NULL REFERENCES players,
    scope  INTEGER NOT NULL,
    key    TEXT    NOT NULL,
    value  TEXT    NOT NULL,
    PRIMARY KEY (player, scope, key)
);
CREATE TABLE balances (
    player   INTEGER NOT NULL REFERENCES players,
    currency TEXT    NOT NULL,
    amount   INTEGER NOT NULL CHECK (amount BETWEEN 0 AND 2147483647),
    PRIMARY KEY (player, currency)
) WITHOUT ROWID;
CREATE TABLE items (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    player    INTEGER NOT NULL REFERENCES players,
    item      TEXT    NOT NULL,
    catalog   TEXT    NOT NULL,
    uses      INTEGER NOT NULL CHECK (uses > 0),
    purchased INTEGER NOT NULL,
    expires   INTEGER
);
CREATE INDEX items_by_player ON items (player, item);
CREATE TABLE statistics (
    player INTEGER NOT NULL REFERENCES players,
    name   TEXT    NOT NULL,
    value  INTEGER NOT NULL,
    PRIMARY KEY (player, name)
) WITHOUT ROWID;
CREATE INDEX statistics_by_rank ON statistics (name, value DESC, player);
CREATE TABLE claims (
    key    TEXT PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players
) WITHOUT ROWID;
CREATE TABLE journal (
    kind   INTEGER NOT NULL,
    number INTEGER NOT NULL,
    player INTEGER NOT NULL REFERENCES players,
    time   INTEGER NOT NULL,
    name   TEXT    NOT NULL,
    body   TEXT    NOT NULL,
    PRIMARY KEY (kind, number)
);
)sql",
    // Receipts had a document of their own kind each, which kept only the newest 64. A session
    // that has never been used since is taken to be as old as the epoch, so it has lapsed.
    R"sql(
CREATE TABLE receipts (
    player INTEGER NOT NULL REFERENCES players,
    kind   TEXT    NOT NULL,
    id     TEXT    NOT NULL,
    given  TEXT    NOT NULL,
    PRIMARY KEY (player, kind, id)
) WITHOUT ROWID;
INSERT OR IGNORE INTO receipts (player, kind, id, given)
    SELECT documents.player, documents.key, entry.key,
           CASE entry.type WHEN 'true' THEN 'true' WHEN 'false' THEN 'false'
                WHEN 'null' THEN 'null' WHEN 'text' THEN json_quote(entry.value)
                ELSE CAST(entry.value AS TEXT) END
    FROM documents, json_each(documents.value) AS entry
    WHERE documents.scope = 2 AND json_valid(documents.value)
        AND json_type(documents.value) = 'object' AND documents.key IN
        ('CollectedCash', 'CollectedRewards', 'CollectedYields', 'Payments', 'PaidUpgrades',
         'ChestOpenings');
DELETE FROM documents WHERE scope = 2 AND key IN
    ('CollectedCash', 'CollectedRewards', 'CollectedYields', 'Payments', 'PaidUpgrades',
     'ChestOpenings');
ALTER TABLE sessions ADD COLUMN used INTEGER NOT NULL DEFAULT 0;
)sql",
    // Rivals are generated players who never log in. Display names are unique, whatever their case.
    R"sql(
ALTER TABLE players ADD COLUMN rival INTEGER NOT NULL DEFAULT 0;
CREATE UNIQUE INDEX players_by_name ON players (display_name COLLATE NOCASE)
    WHERE display_name != '';
CREATE INDEX players_by_rival ON players (rival) WHERE rival != 0;
CREATE TABLE friends (
    player INTEGER NOT NULL REFERENCES players,
    friend INTEGER NOT NULL REFERENCES players,
    tags   TEXT,
    PRIMARY KEY (player, friend)
) WITHOUT ROWID;
CREATE TABLE logins (
    player   INTEGER PRIMARY KEY REFERENCES players,
    email    TEXT    NOT NULL UNIQUE COLLATE NOCASE,
    username TEXT    NOT NULL UNIQUE COLLATE NOCASE,
    password TEXT    NOT NULL
);
CREATE TABLE recoveries (
    hash    TEXT    PRIMARY KEY,
    player  INTEGER NOT NULL REFERENCES players,
    expires INTEGER NOT NULL
) WITHOUT ROWID;
CREATE TABLE support (
    id     INTEGER PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players,
    time   INTEGER NOT NULL,
    author INTEGER NOT NULL,
    body   TEXT    NOT NULL,
    unread INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX support_by_player ON support (player, id);
)sql",
    // Names are told apart by their case folded in every script, a key that the server writes
    // beside the name; the names given so far keep the key that the old comparison implied.
    R"sql(
ALTER TABLE players ADD COLUMN name_key TEXT NOT NULL DEFAULT '';
UPDATE players SET name_key = lower(display_name) WHERE display_name != '';
DROP INDEX players_by_name;
CREATE UNIQUE INDEX players_by_name ON players (name_key) WHERE name_key != '';
)sql",
    // A race's board is written whole, a few hundred rows at once, as the race begins, and the
    // boards' index would be half of each row's cost. The embedded database ranks those boards in
    // memory, so they are left out of its index; their rows stay as they were.
    R"sql(
DROP INDEX statistics_by_rank;
CREATE INDEX statistics_by_rank ON statistics (name, value DESC, player)
    WHERE name NOT BETWEEN 'Export Race 0' AND 'Export Race :';
)sql",
};

/// The same schema on PostgreSQL, entry for entry: a shared database that several servers use. Its
/// journal numbers come from a sequence of each kind, which concurrent transactions never share.
inline constexpr std::array postgresMigrations{
    R"sql(
CREATE TABLE players (
    id             BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    created        BIGINT           NOT NULL,
    display_name   TEXT             NOT NULL DEFAULT '',
    banned         INTEGER          NOT NULL DEFAULT 0,
    cents_spent    BIGINT           NOT NULL DEFAULT 0,
    networth       DOUBLE PRECISION NOT NULL DEFAULT 0,
    games_services TEXT UNIQUE
);
CREATE TABLE devices (
    hash   TEXT PRIMARY KEY,
    player BIGINT NOT NULL REFERENCES players
);
CREATE TABLE sessions (
    id     BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    hash   TEXT   NOT NULL UNIQUE,
    player BIGINT NOT NULL REFERENCES players
);
CREATE INDEX sessions_by_player ON sessions (player);
CREATE TABLE documents (
    player BIGINT  NOT NULL REFERENCES players,
    scope  INTEGER NOT NULL,
    key    TEXT    NOT NULL,
    value  TEXT    NOT NULL,
    PRIMARY KEY (player, scope, key)
);
CREATE TABLE balances (
    player   BIGINT  NOT NULL REFERENCES players,
    currency TEXT    NOT NULL,
    amount   INTEGER NOT NULL CHECK (amount BETWEEN 0 AND 2147483647),
    PRIMARY KEY (player, currency)
);
CREATE TABLE items (
    id        BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    player    BIGINT  NOT NULL REFERENCES players,
    item      TEXT    NOT NULL,
    catalog   TEXT    NOT NULL,
    uses      INTEGER NOT NULL CHECK (uses > 0),
    purchased BIGINT  NOT NULL,
    expires   BIGINT
);
CREATE INDEX items_by_player ON items (player, item);
CREATE TABLE statistics (
    player BIGINT NOT NULL REFERENCES players,
    name   TEXT   NOT NULL,
    value  BIGINT NOT NULL,
    PRIMARY KEY (player, name)
);
CREATE INDEX statistics_by_rank ON statistics (name, value DESC, player);
CREATE TABLE claims (
    key    TEXT PRIMARY KEY,
    player BIGINT NOT NULL REFERENCES players
);
CREATE TABLE journal (
    kind   INTEGER NOT NULL,
    number BIGINT  NOT NULL,
    player BIGINT  NOT NULL REFERENCES players,
    time   BIGINT  NOT NULL,
    name   TEXT    NOT NULL,
    body   TEXT    NOT NULL,
    PRIMARY KEY (kind, number)
);
CREATE SEQUENCE journal_0;
CREATE SEQUENCE journal_1;
CREATE SEQUENCE journal_2;
)sql",
    R"sql(
CREATE TABLE receipts (
    player BIGINT NOT NULL REFERENCES players,
    kind   TEXT   NOT NULL,
    id     TEXT   NOT NULL,
    given  TEXT   NOT NULL,
    PRIMARY KEY (player, kind, id)
);
ALTER TABLE sessions ADD COLUMN used BIGINT NOT NULL DEFAULT 0;
)sql",
    // Names and logins are compared in lower case, where the embedded database ignores case.
    R"sql(
ALTER TABLE players ADD COLUMN rival INTEGER NOT NULL DEFAULT 0;
CREATE UNIQUE INDEX players_by_name ON players (lower(display_name)) WHERE display_name != '';
CREATE INDEX players_by_rival ON players (rival) WHERE rival != 0;
CREATE TABLE friends (
    player BIGINT NOT NULL REFERENCES players,
    friend BIGINT NOT NULL REFERENCES players,
    tags   TEXT,
    PRIMARY KEY (player, friend)
);
CREATE TABLE logins (
    player   BIGINT PRIMARY KEY REFERENCES players,
    email    TEXT   NOT NULL,
    username TEXT   NOT NULL,
    password TEXT   NOT NULL
);
CREATE UNIQUE INDEX logins_by_email ON logins (lower(email));
CREATE UNIQUE INDEX logins_by_username ON logins (lower(username));
CREATE TABLE recoveries (
    hash    TEXT   PRIMARY KEY,
    player  BIGINT NOT NULL REFERENCES players,
    expires BIGINT NOT NULL
);
CREATE TABLE support (
    id     BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    player BIGINT  NOT NULL REFERENCES players,
    time   BIGINT  NOT NULL,
    author INTEGER NOT NULL,
    body   TEXT    NOT NULL,
    unread INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX support_by_player ON support (player, id);
)sql",
    R"sql(
ALTER TABLE players ADD COLUMN name_key TEXT NOT NULL DEFAULT '';
UPDATE players SET name_key = lower(display_name) WHERE display_name != '';
DROP INDEX players_by_name;
CREATE UNIQUE INDEX players_by_name ON players (name_key) WHERE name_key != '';
)sql",
    // A shared database is read by other servers, which rank every board through its index.
    R"sql(
SELECT 1;
)sql",
};
static_assert(postgresMigrations.size() == schemaMigrations.size(),
              "Each change of the schema is written for both databases");

} // namespace server
