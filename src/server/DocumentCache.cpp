/*
 * Keeps recently used parses and escaped texts in one list, newest first, with a map from name to
 * list position. A lookup counts only if the stored text equals the one given, so a stale entry is
 * never served but replaced by Store. Store also drops entries from the old end once the byte
 * total is too high. Derived values live in a separate map without that text check, so they rely
 * on Forget being called. One mutex guards both, and is released while a document is parsed or
 * escaped.
 */
#include "server/DocumentCache.h"

#include "server/JsonLimits.h"

#include <fmt/format.h>

namespace server {

std::shared_ptr<const engine::Json> DocumentCache::Parse(Scope scope, const std::string& text,
                                                         const Members* members) {
    // A client chooses the text of its own documents, so they get the same limits as its requests.
    // The service's own documents are small, and read whole.
    auto parsed = std::make_shared<engine::Json>(
        scope != Scope::Player ? engine::Json::parse(text, nullptr, false)
        : members              ? ParseWithinLimits(text, members->names).value
                               : ParseWithinLimits(text).value);
    // Callers get a null value in place of a discarded one, so a failed parse looks the same as a
    // document that is just null.
    if (parsed->is_discarded()) {
        *parsed = nullptr;
    }
    return parsed;
}

std::shared_ptr<const engine::Json> DocumentCache::Parsed(PlayerKey player, Scope scope,
                                                          const std::string& key,
                                                          const std::string& text,
                                                          const Members* members) {
    if (text.size() > longestText) {
        return Parse(scope, text, members);
    }
    const std::string whole = fmt::format("{} {} {}", player, static_cast<int>(scope), key);
    const std::string name = members ? fmt::format("{} {}", whole, members->choice) : whole;
    std::unique_lock lock(mutex);
    const auto kept = [&](const std::string& entry) -> std::shared_ptr<const engine::Json> {
        if (const auto found = byName.find(entry);
            found != byName.end() && found->second->text == text) {
            // Splicing moves the entry to the front without invalidating iterators, so the
            // position held in byName stays right.
            recent.splice(recent.begin(), recent, found->second);
            return found->second->parsed;
        }
        return nullptr;
    };
    // A whole parse of the same text has all the wanted members, so it is tried before the entry
    // for this choice.
    if (auto found = members ? kept(whole) : nullptr) {
        return found;
    }
    if (auto found = kept(name)) {
        return found;
    }
    // Others use the cache while this parses.
    lock.unlock();
    auto parsed = Parse(scope, text, members);
    lock.lock();
    // Another thread may have stored the same name meanwhile; Store replaces that entry, and its
    // readers keep their parse through the shared pointer.
    Store(name, text, parsed);
    return parsed;
}

void DocumentCache::Keep(PlayerKey player, Scope scope, const std::string& key,
                         const std::string& text, std::shared_ptr<const engine::Json> parsed) {
    if (text.size() > longestText) {
        return;
    }
    const std::string name = fmt::format("{} {} {}", player, static_cast<int>(scope), key);
    const std::scoped_lock lock(mutex);
    Store(name, text, std::move(parsed));
}

void DocumentCache::AppendQuoted(std::string& out, PlayerKey player, Scope scope,
                                 const std::string& key, const std::string& text) {
    if (text.size() > longestText) {
        engine::detail::AppendQuoted(out, text);
        return;
    }
    // Apart from the parses, whose names begin with the player's number.
    const std::string name = fmt::format("q {} {} {}", player, static_cast<int>(scope), key);
    std::unique_lock lock(mutex);
    if (const auto found = byName.find(name);
        found != byName.end() && found->second->text == text) {
        recent.splice(recent.begin(), recent, found->second);
        out += found->second->quoted;
        return;
    }
    lock.unlock();
    const std::size_t from = out.size();
    engine::detail::AppendQuoted(out, text);
    // Only what was just appended is copied: if out held 10 characters before, the copy starts at
    // index 10.
    std::string quoted(out, from);
    lock.lock();
    Store(name, text, nullptr, std::move(quoted));
}

// The name must not refer to an entry's own string, since the old entry is erased before the name
// is used again.
void DocumentCache::Store(const std::string& name, const std::string& text,
                          std::shared_ptr<const engine::Json> parsed, std::string quoted) {
    if (const auto found = byName.find(name); found != byName.end()) {
        bytes -= found->second->text.size() + found->second->quoted.size();
        recent.erase(found->second);
        byName.erase(found);
    }
    bytes += text.size() + quoted.size();
    recent.push_front({name, text, std::move(parsed), std::move(quoted)});
    byName.emplace(name, recent.begin());
    // The total counts texts and escaped texts, not the parsed values. With 4 MiB in all and texts
    // of at most 64 KiB, 64 of the longest fit when nothing is escaped.
    while (bytes > mostBytes) {
        bytes -= recent.back().text.size() + recent.back().quoted.size();
        // The map entry goes first, because its name is read from the list entry that pop_back
        // destroys.
        byName.erase(recent.back().name);
        recent.pop_back();
    }
}

void DocumentCache::Derive(PlayerKey player, Scope scope, const std::string& key,
                           engine::Json value) {
    if (keepsDerived) {
        const std::scoped_lock lock(mutex);
        derived.insert_or_assign({player, scope, key}, std::move(value));
    }
}

// Returns a copy, which stays valid after the lock is released even if the document is then
// forgotten.
std::optional<engine::Json> DocumentCache::Derived(PlayerKey player, Scope scope,
                                                   const std::string& key) const {
    const std::scoped_lock lock(mutex);
    const auto found = derived.find({player, scope, key});
    return found == derived.end() ? std::nullopt : std::optional(found->second);
}

void DocumentCache::Forget(PlayerKey player, Scope scope, const std::string& key) {
    const std::scoped_lock lock(mutex);
    derived.erase({player, scope, key});
}

} // namespace server
