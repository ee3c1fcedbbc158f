#pragma once

#include "engine/Json.h"
#include "server/storage/Storage.h"

#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace server {

/// Documents as parsed, by player, scope and key, so that a function that reads the same document
/// call after call parses it only when its text has changed. The text is still read in each call,
/// and compared, so nothing that a transaction undid can be served. Calls on several connections to
/// a shared database use it at once.
class DocumentCache {
public:
    /// The document, parsed from `text` now or before; null when it is not JSON, or when a
    /// client's document exceeds the limits of a request.
    std::shared_ptr<const engine::Json> Parsed(PlayerKey player, Scope scope,
                                               const std::string& key, const std::string& text);
    /// The same, without keeping it.
    static std::shared_ptr<const engine::Json> Parse(Scope scope, const std::string& text);

private:
    /// Texts longer than this are parsed each time, and all that is kept holds at most `mostBytes`.
    static constexpr std::size_t longestText = 64 * 1024;
    static constexpr std::size_t mostBytes = 4 * 1024 * 1024;

    struct Entry {
        std::string name;
        std::string text;
        std::shared_ptr<const engine::Json> parsed;
    };

    std::mutex mutex;
    std::list<Entry> recent;
    std::unordered_map<std::string, std::list<Entry>::iterator> byName;
    std::size_t bytes = 0;
};

} // namespace server
