#pragma once

#include "engine/Json.h"
#include "server/storage/Storage.h"

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace server {

/// Documents as parsed, by player, scope and key, so that a function that reads the same document
/// call after call parses it only when its text has changed. The text is still read in each call,
/// and compared, so nothing that a transaction undid can be served. Calls on several connections to
/// a shared database use it at once.
class DocumentCache {
public:
    /// The members that a reader wants of each object of a document, and a name for that choice,
    /// under which what it reads is kept apart from the whole document.
    struct Members {
        std::string_view choice;
        std::span<const std::string_view> names;
    };

    /// The document, parsed from `text` now or before; null when it is not JSON, or when a
    /// client's document exceeds the limits of a request. With `members`, its objects may hold
    /// only those members: the whole document when it is at hand, else a client's document read
    /// for those alone, the whole of the text checked all the same.
    std::shared_ptr<const engine::Json> Parsed(PlayerKey player, Scope scope,
                                               const std::string& key, const std::string& text,
                                               const Members* members = nullptr);
    /// The same, without keeping it.
    static std::shared_ptr<const engine::Json> Parse(Scope scope, const std::string& text,
                                                     const Members* members = nullptr);
    /// Texts longer than this are parsed each time, and all that is kept holds at most `mostBytes`.
    static constexpr std::size_t longestText = 64 * 1024;

    /// Keeps what a document just written as `text` parses to, so that the next read of that text
    /// finds it parsed. `parsed` must be what `Parse` would make of the text.
    void Keep(PlayerKey player, Scope scope, const std::string& key, const std::string& text,
              std::shared_ptr<const engine::Json> parsed);

    /// The document's text as an answer holds it: quoted and escaped. A player's documents are
    /// JSON texts, full of quotes to escape, and most of them read as they did at the last answer
    /// that held them, so the escaped text is kept beside the text and used while they are equal.
    /// Appended to `out`.
    void AppendQuoted(std::string& out, PlayerKey player, Scope scope, const std::string& key,
                      const std::string& text);

    /// Lets functions keep what they derived from a document, which holds only while no other
    /// process writes the database: a server on a shared database leaves it off.
    void KeepDerived(bool keep) { keepsDerived = keep; }
    bool KeepsDerived() const { return keepsDerived; }
    /// What a function derived from a document as it stood when a transaction read it, so that
    /// later calls that need only that are answered without the database. Kept until the
    /// document is written or erased.
    void Derive(PlayerKey player, Scope scope, const std::string& key, engine::Json value);
    std::optional<engine::Json> Derived(PlayerKey player, Scope scope,
                                        const std::string& key) const;
    /// Drops what was derived from the document, which a transaction is writing or erasing.
    void Forget(PlayerKey player, Scope scope, const std::string& key);

private:
    /// Keeps the entry under that name in place of any other; the lock is held.
    void Store(const std::string& name, const std::string& text,
               std::shared_ptr<const engine::Json> parsed, std::string quoted = {});

    static constexpr std::size_t mostBytes = 4 * 1024 * 1024;

    struct Entry {
        std::string name;
        std::string text;
        std::shared_ptr<const engine::Json> parsed;
        /// For an entry of `AppendQuoted`, which has no parse.
        std::string quoted;
    };

    mutable std::mutex mutex;
    std::list<Entry> recent;
    std::unordered_map<std::string, std::list<Entry>::iterator> byName;
    std::size_t bytes = 0;
    bool keepsDerived = false;
    /// A few small values for each player who calls: bounded by the players, and dropped as
    /// their documents are written.
    std::map<std::tuple<PlayerKey, Scope, std::string>, engine::Json> derived;
};

} // namespace server
