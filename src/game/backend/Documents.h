#pragma once

#include "engine/Json.h"
#include "platform/backend/BackendRecords.h"

#include <functional>

/// A feature's own title-data tables and save documents. Declare one at namespace scope:
///
///     inline const TitleTable<TrainSettings> trainSettings("TrainSettings");
///     inline const SaveDocument<FactorySaveData> factoryData("FactorySaveData");
///
/// The gateway then parses it with every read, and a malformed one fails the loading by name. A
/// title key that only a feature the game can play without reads (the live event's) may be spared:
/// one that is missing or does not read then holds an empty table and is marked damaged, and the
/// feature closes itself rather than the loading failing.
namespace game {

class Document {
public:
    enum class Kind { Title, Save };

    const std::string& Key() const { return key; }
    bool IsPresent() const { return Value() != nullptr; }

    /// Parses every declared document of the kind. Throws a JsonError that names the key.
    static void ParseAll(Kind kind, const platform::Documents& texts);
    /// The same for texts shared with the client: a table whose text is the one it was read from
    /// last is known to be as it was without comparing the two.
    static void ParseAllShared(Kind kind, const platform::SharedDocuments& texts);
    void Parse(const platform::Documents& texts) const;
    void ParseShared(const platform::SharedDocuments& texts) const;

    /// Spares these title keys from failing the loading. Call before the title data is read.
    static void Spare(std::initializer_list<std::string_view> keys);
    /// Whether the spared title key was missing or did not read at its last read.
    static bool IsDamaged(std::string_view key);

protected:
    using Parser = std::shared_ptr<void> (*)(const std::string& text);
    using Maker = std::shared_ptr<void> (*)();

    /// `readsAlone` when the parser reads the text and touches nothing else, as `ParserOf` does.
    Document(Kind kind, std::string key, Parser parser, Maker maker = nullptr,
             bool readsAlone = false);
    void* Value() const;
    /// Takes in the reading of a spared table's text that came in since it was last asked for.
    void ReadUnread() const;
    /// A document's text as it came, shared with the client or not.
    struct Text;
    void Read(const Text& text, const std::function<std::shared_ptr<void>()>& read) const;
    void ParseText(const Text& text) const;
    void* RequiredValue() const;
    void WriteText(std::string text) const;

    template <class T> static std::shared_ptr<void> ParserOf(const std::string& text) {
        return engine::FromJsonText<std::shared_ptr<T>>(text);
    }
    template <class T> static std::shared_ptr<void> MakerOf() { return std::make_shared<T>(); }

private:
    Kind kind;
    std::string key;
    Parser parser;
    /// The empty table that a spared key holds when it is damaged.
    Maker maker;
    /// Its place among all declared documents.
    size_t index;
    /// A spared table that does is read on a thread of its own as its text comes in.
    bool readsAlone;
    /// What `Value` found last, and when.
    mutable void* found = nullptr;
    mutable std::uint64_t foundAt = 0;
};

/// The game does not start without it. References into it stay valid for the whole run.
template <class T> class TitleTable : public Document {
public:
    explicit TitleTable(std::string key)
        : Document(Kind::Title, std::move(key), ParserOf<T>, MakerOf<T>, true) {}
    /// Read by a reader of its own, which gives what `ParserOf<T>` would.
    TitleTable(std::string key, Parser parser)
        : Document(Kind::Title, std::move(key), parser, MakerOf<T>) {}

    const T& operator*() const { return *static_cast<const T*>(RequiredValue()); }
    const T* operator->() const { return &**this; }
};

template <class T> class SaveDocument : public Document {
public:
    explicit SaveDocument(std::string key) : Document(Kind::Save, std::move(key), ParserOf<T>) {}

    /// As it was last read; null when it is absent or null. Valid until the next read.
    T* Loaded() const { return static_cast<T*>(Value()); }
    void Write(const T& value) const { WriteText(engine::ToJsonText(value)); }
    void WriteNull() const { WriteText("null"); }
};

/// A document's text as a map of documents holds it, shared with the client or not.
inline const std::string& DocumentText(const std::string& text) {
    return text;
}
inline const std::string& DocumentText(const platform::SharedText& text) {
    return *text;
}

/// Reads one key of a map of documents over `value`, if it is there. Throws a JsonError that names
/// the key.
template <class T, class Texts> bool ReadKey(const Texts& texts, const std::string& key, T& value) {
    const auto text = texts.find(key);
    if (text == texts.end()) {
        return false;
    }
    try {
        const engine::detail::ParsedTree parsed(DocumentText(text->second));
        engine::FromJson(parsed.tree, value);
    } catch (const engine::JsonError& error) {
        throw error.Under(key);
    }
    return true;
}

/// Whether `value` writes exactly `text` and reads back from it as itself, so that reading `text`
/// would give `value`'s stored fields as they are: true of every text the game writes but one
/// that held broken UTF-8, which is written mended.
template <class T> bool WritesAs(const T& value, const std::string& text) {
    const std::uint64_t mended = engine::detail::MendedTexts();
    return engine::ToJsonText(value) == text && engine::detail::MendedTexts() == mended;
}

/// `ReadKey` for a value that outlives reloads: a text that `value` itself writes would read as
/// `value` again, so it is not read. A reload finds in this way what the game wrote on leaving,
/// and writing costs a fraction of reading.
template <class T>
bool ReadKeyOver(const platform::Documents& texts, const std::string& key, T& value) {
    const auto text = texts.find(key);
    if (text != texts.end() && WritesAs(value, text->second)) {
        return true;
    }
    return ReadKey(texts, key, value);
}

} // namespace game
