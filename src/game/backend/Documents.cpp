#include "game/backend/Documents.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"

#include <atomic>
#include <future>
#include <optional>
#include <set>

namespace game {
namespace {

std::vector<const Document*>& Declared() {
    static std::vector<const Document*> documents;
    return documents;
}

/// Fixed by the declarations, so kept across games in one process.
std::set<std::string, std::less<>>& Spared() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

/// Grows whenever any world's documents are made, read or dropped, so that a document can tell
/// whether the value it found last is still the one in force.
std::atomic<std::uint64_t> readings{1};

/// Counted before and after, as reading a document may look at others.
struct Reading {
    Reading() { ++readings; }
    ~Reading() { ++readings; }
};

struct ParsedDocuments {
    ParsedDocuments() { ++readings; }
    ~ParsedDocuments() { ++readings; }
    ParsedDocuments(const ParsedDocuments&) = delete;
    ParsedDocuments& operator=(const ParsedDocuments&) = delete;

    struct Entry {
        std::string text;
        std::shared_ptr<void> value;
        bool damaged = false;
        /// A spared table's text that came in, read when the table is first asked for, and on a
        /// thread of its own meanwhile where its reader allows: only a feature that the game plays
        /// without reads one, and the first to ask for it comes a few frames later.
        std::optional<std::string> unread;
        std::future<std::shared_ptr<void>> ahead;
    };
    /// By the documents' places in the order of their declaration, as tables are read often.
    std::vector<Entry> entries;

    Entry& At(size_t index) {
        if (index >= entries.size()) {
            entries.resize(Declared().size());
        }
        return entries.at(index);
    }
    /// Tables that a later read has replaced, and that a feature may still refer to.
    std::vector<std::shared_ptr<void>> replaced;
};

} // namespace

Document::Document(Kind kind, std::string key, Parser parser, Maker maker, bool readsAlone)
    : kind(kind), key(std::move(key)), parser(parser), maker(maker), index(Declared().size()),
      readsAlone(readsAlone) {
    Declared().push_back(this);
}

void Document::ParseAll(Kind kind, const platform::Documents& texts) {
    for (const Document* document : Declared()) {
        if (document->kind == kind) {
            document->Parse(texts);
        }
    }
}

void Document::Parse(const platform::Documents& texts) const {
    auto& entry = engine::Shared<ParsedDocuments>().At(index);
    const auto found = texts.find(key);
    static const std::string null = "null";
    const std::string& text = found == texts.end() ? null : found->second;
    if (kind == Kind::Title && Spared().contains(key)) {
        // What is in force stays while its text does, as a read would leave it. A reader that
        // touches nothing but the text, which it holds a copy of, begins on a thread of its own;
        // any other, which may look at the world's other documents, runs when first asked for.
        const Reading reading;
        entry.ahead = {};
        entry.unread.reset();
        if (!entry.value || text != entry.text) {
            entry.unread = text;
            if (readsAlone) {
                entry.ahead = std::async(std::launch::async, parser, text);
            }
        }
        return;
    }
    Read(text, [this, &text] { return parser(text); });
}

void Document::ReadUnread() const {
    auto& entries = engine::Shared<ParsedDocuments>().entries;
    if (index < entries.size() && entries[index].unread) {
        const std::string text = *std::exchange(entries[index].unread, std::nullopt);
        std::future<std::shared_ptr<void>> ahead = std::move(entries[index].ahead);
        Read(text, [this, &text, &ahead] { return ahead.valid() ? ahead.get() : parser(text); });
    }
}

void Document::Read(const std::string& text,
                    const std::function<std::shared_ptr<void>()>& read) const {
    auto& parsed = engine::Shared<ParsedDocuments>();
    const Reading reading;
    auto& entry = parsed.At(index);
    try {
        if (kind == Kind::Save) {
            entry.value = read();
        } else if (!entry.value || text != entry.text) {
            auto table = read();
            if (!table) {
                throw engine::JsonError("is missing");
            }
            parsed.replaced.push_back(std::exchange(entry.value, std::move(table)));
            entry.text = text;
            entry.damaged = false;
        }
    } catch (const engine::JsonError& error) {
        if (kind == Kind::Save || !maker || !Spared().contains(key)) {
            throw error.Under(key);
        }
        engine::LogError(error.Under(key).what());
        parsed.replaced.push_back(std::exchange(entry.value, maker()));
        entry.text = text;
        entry.damaged = true;
    }
}

void Document::Spare(std::initializer_list<std::string_view> keys) {
    Spared().insert(keys.begin(), keys.end());
}

bool Document::IsDamaged(std::string_view key) {
    const auto& entries = engine::Shared<ParsedDocuments>().entries;
    for (size_t index = 0; index < entries.size(); ++index) {
        if (Declared()[index]->key != key) {
            continue;
        }
        Declared()[index]->ReadUnread();
        if (entries[index].damaged) {
            return true;
        }
    }
    return false;
}

void* Document::Value() const {
    // Tables are asked for many times a frame, and read again only now and then.
    const std::uint64_t now = readings.load(std::memory_order_relaxed);
    if (foundAt == now) {
        return found;
    }
    ReadUnread();
    const auto& entries = engine::Shared<ParsedDocuments>().entries;
    found = index < entries.size() ? entries[index].value.get() : nullptr;
    foundAt = readings.load(std::memory_order_relaxed);
    return found;
}

void* Document::RequiredValue() const {
    if (void* value = Value()) {
        return value;
    }
    throw std::logic_error(key + " is used before the title data has been read");
}

void Document::WriteText(std::string text) const {
    PlayFabController::PFC->WritePlayerData({{key, std::move(text)}});
}

} // namespace game
