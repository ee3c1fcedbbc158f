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
        /// The text that `value` was read from; null before the first read.
        platform::SharedText text;
        std::shared_ptr<void> value;
        bool damaged = false;
        /// A spared table's text that came in, read when the table is first asked for, and on a
        /// thread of its own meanwhile where its reader allows: only a feature that the game plays
        /// without reads one, and the first to ask for it comes a few frames later.
        platform::SharedText unread;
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

/// A document's text as it came, and the client's shared text of it when it came so.
struct Document::Text {
    const std::string& text;
    const platform::SharedText* shared = nullptr;

    /// Whether it is the text that `kept` holds: the same text shared, or an equal one.
    bool IsIn(const platform::SharedText& kept) const {
        return kept && ((shared && *shared == kept) || *kept == text);
    }
    /// The text to keep: shared with the client where it can be, or else a copy.
    platform::SharedText Kept() const {
        return shared ? *shared : std::make_shared<const std::string>(text);
    }
};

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

void Document::ParseAllShared(Kind kind, const platform::SharedDocuments& texts) {
    for (const Document* document : Declared()) {
        if (document->kind == kind) {
            document->ParseShared(texts);
        }
    }
}

void Document::Parse(const platform::Documents& texts) const {
    static const std::string null = "null";
    const auto found = texts.find(key);
    ParseText(Text{found == texts.end() ? null : found->second});
}

void Document::ParseShared(const platform::SharedDocuments& texts) const {
    static const platform::SharedText null = std::make_shared<const std::string>("null");
    const auto found = texts.find(key);
    const platform::SharedText& text = found == texts.end() ? null : found->second;
    ParseText(Text{*text, &text});
}

void Document::ParseText(const Text& text) const {
    auto& entry = engine::Shared<ParsedDocuments>().At(index);
    if (kind == Kind::Title && Spared().contains(key)) {
        // What is in force stays while its text does, as a read would leave it. A reader that
        // touches nothing but the text, which it holds on to, begins on a thread of its own; any
        // other, which may look at the world's other documents, runs when first asked for.
        const Reading reading;
        entry.ahead = {};
        entry.unread.reset();
        if (!entry.value || !text.IsIn(entry.text)) {
            entry.unread = text.Kept();
            if (readsAlone) {
                entry.ahead =
                    std::async(std::launch::async, [parser = parser, unread = entry.unread] {
                        return parser(*unread);
                    });
            }
        }
        return;
    }
    Read(text, [this, &text] { return parser(text.text); });
}

void Document::ReadUnread() const {
    auto& entries = engine::Shared<ParsedDocuments>().entries;
    if (index < entries.size() && entries[index].unread) {
        const platform::SharedText unread = std::exchange(entries[index].unread, nullptr);
        std::future<std::shared_ptr<void>> ahead = std::move(entries[index].ahead);
        Read(Text{*unread, &unread},
             [this, &unread, &ahead] { return ahead.valid() ? ahead.get() : parser(*unread); });
    }
}

void Document::Read(const Text& text, const std::function<std::shared_ptr<void>()>& read) const {
    auto& parsed = engine::Shared<ParsedDocuments>();
    const Reading reading;
    auto& entry = parsed.At(index);
    try {
        if (kind == Kind::Save) {
            entry.value = read();
        } else if (!entry.value || !text.IsIn(entry.text)) {
            auto table = read();
            if (!table) {
                throw engine::JsonError("is missing");
            }
            parsed.replaced.push_back(std::exchange(entry.value, std::move(table)));
            entry.text = text.Kept();
            entry.damaged = false;
        }
    } catch (const engine::JsonError& error) {
        if (kind == Kind::Save || !maker || !Spared().contains(key)) {
            throw error.Under(key);
        }
        engine::LogError(error.Under(key).what());
        parsed.replaced.push_back(std::exchange(entry.value, maker()));
        entry.text = text.Kept();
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
