#pragma once

#include "engine/DateTime.h"
#include "engine/OrderedMap.h"
#include "engine/Record.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

/// Records to and from JSON. Fields may be flags, numbers, enumerations (stored as numbers), text,
/// dates, loose `Json`, other records, and vectors, maps, optionals and shared pointers of these.
/// Unknown keys are skipped and missing ones keep their default. Null empties a text, list, map or
/// record; only an optional or a pointer remembers that it was null.
namespace engine {

using Json = nlohmann::ordered_json;

/// A document that cannot be read; the message names the key.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(std::string reason, std::string path = "");
    /// The same error, seen from the value that holds this one under `key`.
    JsonError Under(std::string_view key) const;

private:
    std::string reason;
    std::string path;
};

/// Throws JsonError for malformed or absurdly deep text.
Json ParseJson(std::string_view text);
Json ReadJsonFile(const std::filesystem::path& file);
/// Compact text; bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& json);

template <class T> void FromJson(const Json& json, T& value);
template <class T> Json ToJson(const T& value);

namespace detail {

void Read(const Json& json, bool& value);
void Read(const Json& json, int& value);
void Read(const Json& json, std::int64_t& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
void Read(const Json& json, DateTime& value);
void Read(const Json& json, Json& value);

Json Write(bool value);
Json Write(int value);
Json Write(std::int64_t value);
Json Write(float value);
Json Write(double value);
Json Write(const std::string& value);
Json Write(const char* value);
Json Write(DateTime value);
Json Write(const Json& value);

using ReadEntry = std::function<void(const std::string& key, const Json& value)>;
using ReadInto = void (*)(const Json& json, void* value);
void ReadElements(const Json& array, const std::function<void(const Json&)>& read);
void ReadEntries(const Json& object, const ReadEntry& read);
/// Reads the member `key` of the object, if it has one. `next` is where the member after the
/// last one read stands: a record's fields are read in the order it writes them, so the member
/// sought is mostly found there, without a search through all of them.
void ReadField(const Json& object, std::string_view key, void* field, ReadInto read,
               std::size_t& next);
void RequireObject(const Json& json);
void Put(Json& object, std::string_view key, Json value);
/// Appends what `DumpJson` makes of the value.
void AppendText(std::string& text, const Json& value);
void AppendQuoted(std::string& text, std::string_view value);
/// How many texts this thread has written mended, as they were not valid UTF-8: a value that
/// held one does not read back as itself.
std::uint64_t MendedTexts();
/// Appends what `Write(value)` would, without a tree and the library's writer for each number.
void AppendNumber(std::string& text, double value);
void AppendNumber(std::string& text, float value);
template <class T> void AppendInteger(std::string& text, T value) {
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

/// Reads a key of a few digits, with no sign and no zero before them, as a number read from it
/// as text would read; false, leaving the value as it was, for any other.
template <class T> bool ReadPlainDigits(std::string_view text, T& value) {
    constexpr std::size_t fewDigits = 9;
    if (text.empty() || text.size() > fewDigits || (text[0] == '0' && text.size() > 1) ||
        !std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return false;
    }
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    if (!std::in_range<T>(number)) {
        return false;
    }
    value = static_cast<T>(number);
    return true;
}

struct FieldReader {
    const Json& object;
    mutable std::size_t next = 0;
    template <class T> void operator()(std::string_view key, T& field) const {
        ReadField(
            object, key, &field,
            [](const Json& json, void* value) { FromJson(json, *static_cast<T*>(value)); }, next);
    }
};

struct FieldWriter {
    Json& object;
    template <class T> void operator()(std::string_view key, const T& field) const {
        Put(object, key, ToJson(field));
    }
};

template <class T> void AppendJsonText(std::string& text, const T& value);

struct TextFieldWriter {
    std::string& text;
    bool first = true;
    template <class T> void operator()(std::string_view key, const T& field) {
        text += std::exchange(first, false) ? '{' : ',';
        AppendQuoted(text, key);
        text += ':';
        AppendJsonText(text, field);
    }
};

template <class T>
concept Record = requires(T& value, FieldReader& reader) {
    value.VisitFields(reader);
};
/// A wrapper that is stored as the value it holds, so that loading bypasses its setter.
template <class T>
concept Wrapper = requires(T& value) {
    value.StoredValue();
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T> constexpr bool isVector = false;
template <class T> constexpr bool isVector<std::vector<T>> = true;
template <class T> constexpr bool isOptional = false;
template <class T> constexpr bool isOptional<std::optional<T>> = true;
template <class T> constexpr bool isShared = false;
template <class T> constexpr bool isShared<std::shared_ptr<T>> = true;

} // namespace detail

/// Reads `json` over `value`. Throws JsonError.
template <class T> void FromJson(const Json& json, T& value) {
    if constexpr (detail::Record<T>) {
        if (!json.is_null()) {
            detail::RequireObject(json);
            detail::FieldReader reader{json};
            value.VisitFields(reader);
        }
    } else if constexpr (detail::Wrapper<T>) {
        FromJson(json, value.StoredValue());
    } else if constexpr (detail::isOptional<T> || detail::isShared<T>) {
        value.reset();
        if (!json.is_null()) {
            if constexpr (detail::isOptional<T>) {
                value = typename T::value_type{};
            } else {
                value = std::make_shared<typename T::element_type>();
            }
            FromJson(json, *value);
        }
    } else if constexpr (detail::isVector<T>) {
        value.clear();
        if (json.is_array()) {
            value.reserve(json.size());
        }
        detail::ReadElements(json, [&value](const Json& element) {
            typename T::value_type item{};
            FromJson(element, item);
            value.push_back(std::move(item));
        });
    } else if constexpr (detail::Map<T>) {
        value.clear();
        detail::ReadEntries(json, [&value](const std::string& text, const Json& element) {
            using Key = typename T::key_type;
            if constexpr (std::is_same_v<Key, std::string>) {
                // What a text key would read as from the text itself.
                FromJson(element, value[text]);
            } else if constexpr (std::is_integral_v<Key> && !std::is_same_v<Key, bool>) {
                Key key{};
                if (!detail::ReadPlainDigits(text, key)) {
                    FromJson(detail::Write(text), key);
                }
                FromJson(element, value[key]);
            } else {
                typename T::key_type key{};
                FromJson(detail::Write(text), key);
                FromJson(element, value[key]);
            }
        });
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        detail::Read(json, number);
        value = static_cast<T>(number);
    } else {
        detail::Read(json, value);
    }
}

template <class T> T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

template <class T> Json ToJson(const T& value) {
    if constexpr (detail::Record<T>) {
        Json object = Json::object();
        detail::FieldWriter writer{object};
        const_cast<T&>(value).VisitFields(writer);
        return object;
    } else if constexpr (detail::Wrapper<T>) {
        return ToJson(const_cast<T&>(value).StoredValue());
    } else if constexpr (detail::isOptional<T> || detail::isShared<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::isVector<T>) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(ToJson(element));
        }
        return array;
    } else if constexpr (detail::Map<T>) {
        Json object = Json::object();
        for (const auto& [key, element] : value) {
            detail::Put(object, FromJson<std::string>(ToJson(key)), ToJson(element));
        }
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return detail::Write(static_cast<int>(value));
    } else {
        return detail::Write(value);
    }
}

namespace detail {

/// Empties a tree from its leaves up, so that its own end frees nothing more. The library frees
/// a tree by moving every value of it onto a list first, which costs a document that has been
/// read nearly a third of its parse.
void Dispose(Json& tree);

/// A tree read from a text, disposed of so at its end.
struct ParsedTree {
    explicit ParsedTree(std::string_view text) : tree(ParseJson(text)) {}
    ParsedTree(const ParsedTree&) = delete;
    ParsedTree& operator=(const ParsedTree&) = delete;
    ~ParsedTree() { Dispose(tree); }
    Json tree;
};

} // namespace detail

/// Reads a document that is kept as text. Throws JsonError.
template <class T> T FromJsonText(std::string_view text) {
    const detail::ParsedTree parsed(text);
    return FromJson<T>(parsed.tree);
}

namespace detail {

/// Writes the text of `ToJson(value)` without building it, which a save does often enough to
/// matter.
template <class T> void AppendJsonText(std::string& text, const T& value) {
    if constexpr (Record<T>) {
        TextFieldWriter writer{text};
        const_cast<T&>(value).VisitFields(writer);
        text += writer.first ? "{}" : "}";
    } else if constexpr (Wrapper<T>) {
        AppendJsonText(text, const_cast<T&>(value).StoredValue());
    } else if constexpr (isOptional<T> || isShared<T>) {
        value ? AppendJsonText(text, *value) : void(text += "null");
    } else if constexpr (isVector<T>) {
        text += '[';
        for (bool first = true; const auto& element : value) {
            if (!std::exchange(first, false)) {
                text += ',';
            }
            AppendJsonText(text, element);
        }
        text += ']';
    } else if constexpr (Map<T>) {
        text += '{';
        for (bool first = true; const auto& [key, element] : value) {
            if (!std::exchange(first, false)) {
                text += ',';
            }
            if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                AppendQuoted(text, key);
            } else if constexpr (std::is_integral_v<typename T::key_type> &&
                                 !std::is_same_v<typename T::key_type, bool>) {
                text += '"';
                AppendInteger(text, key);
                text += '"';
            } else {
                AppendQuoted(text, FromJson<std::string>(ToJson(key)));
            }
            text += ':';
            AppendJsonText(text, element);
        }
        text += '}';
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendQuoted(text, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        text += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        AppendInteger(text, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendNumber(text, value);
    } else {
        AppendText(text, ToJson(value));
    }
}

} // namespace detail

template <class T> std::string ToJsonText(const T& value) {
    std::string text;
    detail::AppendJsonText(text, value);
    return text;
}

/// For callers that only need to know whether the value has the expected shape.
template <class T> std::optional<T> TryFromJson(const Json& json) {
    try {
        return FromJson<T>(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

template <class T> std::optional<T> TryFromJsonText(std::string_view text) {
    try {
        return FromJsonText<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace engine
