#include "engine/Json.h"
#include "engine/QuotedBytes.h"

#include "engine/JsonParser.h"
#include "engine/Numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <span>
#include <sstream>

namespace engine {
namespace {

/// Texts written mended on this thread, as the library mends broken UTF-8.
thread_local std::uint64_t mendedTexts = 0;

constexpr int maxDepth = 64;

[[noreturn]] void Mistyped(const char* expected, const Json& found) {
    throw JsonError(std::string("expected ") + expected + ", found " +
                    (found.is_structured() ? found.type_name() : DumpJson(found).substr(0, 40)));
}

/// Copying and printing a value recurse, so depth is refused before anything is built.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size() && depth <= maxDepth; ++i) {
        const char c = text[i];
        if (quoted && c == '\\') {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            depth += (c == '{' || c == '[') - (c == '}' || c == ']');
        }
    }
    return depth > maxDepth;
}

} // namespace

JsonError::JsonError(std::string reason, std::string path)
    : std::runtime_error(path.empty() ? reason : path + ": " + reason), reason(std::move(reason)),
      path(std::move(path)) {}

JsonError JsonError::Under(std::string_view key) const {
    return JsonError(reason, std::string(key) + (path.empty() ? "" : "." + path));
}

Json ParseJson(std::string_view text) {
    // The quick parse refuses a text nested too deeply before it builds anything of that depth,
    // so only a text that it leaves to the library is measured first.
    ParsedJson parsed = ParseQuickly(text);
    if (parsed.value) {
        return std::move(*parsed.value);
    }
    if (parsed.excess || IsTooDeep(text)) {
        throw JsonError("nested too deeply");
    }
    // The library says what is wrong, and reads the few texts that the quick parse leaves to
    // it, such as one that begins with a byte order mark.
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

Json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw JsonError("cannot be opened", file.string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return ParseJson(text.str());
    } catch (const JsonError& error) {
        throw JsonError(error.what(), file.string());
    }
}

std::string DumpJson(const Json& json) {
    std::string text;
    detail::AppendText(text, json);
    return text;
}

namespace detail {

std::vector<std::string> SplitNames(std::string_view list) {
    std::vector<std::string> names(1);
    for (const char c : list) {
        if (c == ',') {
            names.emplace_back();
        } else if (c != ' ') {
            names.back() += c;
        }
    }
    return names;
}

void Read(const Json& json, bool& value) {
    if (json.is_boolean()) {
        value = json.get<bool>();
    } else if (json == "true" || json == "True" || json == 1) {
        value = true;
    } else if (json == "false" || json == "False" || json == 0) {
        value = false;
    } else {
        Mistyped("true or false", json);
    }
}

void Read(const Json& json, std::int64_t& value) {
    if (json.type() == Json::value_t::number_integer ||
        (json.is_number_unsigned() && json.get<std::uint64_t>() <= INT64_MAX)) {
        value = json.get<std::int64_t>();
        return;
    }
    double number = 0;
    Read(json, number);
    if (number != std::floor(number) || std::abs(number) >= 9.2e18) {
        Mistyped("a whole number", json);
    }
    value = static_cast<std::int64_t>(number);
}

void Read(const Json& json, int& value) {
    std::int64_t wide = 0;
    Read(json, wide);
    if (!std::in_range<int>(wide)) {
        Mistyped("a 32-bit number", json);
    }
    value = static_cast<int>(wide);
}

void Read(const Json& json, double& value) {
    std::optional<double> number;
    if (json.is_number()) {
        number = json.get<double>();
    } else if (json.is_string()) {
        number = ParseDouble(json.get_ref<const std::string&>());
    }
    if (!number) {
        Mistyped("a number", json);
    }
    value = *number;
}

void Read(const Json& json, float& value) {
    double wide = 0;
    Read(json, wide);
    value = static_cast<float>(wide);
}

void Read(const Json& json, std::string& value) {
    if (json.is_structured()) {
        Mistyped("text", json);
    }
    if (json.is_string()) {
        value = json.get_ref<const std::string&>();
    } else {
        value = json.is_null() ? "" : json.dump();
    }
}

void Read(const Json& json, DateTime& value) {
    const auto parsed = json.is_string() ? DateTime::Parse(json.get<std::string>()) : std::nullopt;
    if (!parsed) {
        Mistyped("a date", json);
    }
    value = *parsed;
}

void Read(const Json& json, Json& value) {
    value = json;
}

Json Write(bool value) {
    return value;
}
Json Write(int value) {
    return value;
}
Json Write(std::int64_t value) {
    return value;
}
// Through its shortest text, so that 0.1f is stored as 0.1.
Json Write(float value) {
    return Write(*ParseDouble(ToText(value)));
}
Json Write(double value) {
    return std::isfinite(value) ? Json(value) : Json(ToText(value));
}
Json Write(const std::string& value) {
    return value;
}
Json Write(const char* value) {
    return value;
}
Json Write(DateTime value) {
    return value.ToIso();
}
Json Write(const Json& value) {
    return value;
}

void RequireObject(const Json& json) {
    if (!json.is_object()) {
        Mistyped("an object", json);
    }
}

void ReadElements(const Json& array, const std::function<void(const Json&)>& read) {
    if (!array.is_null() && !array.is_array()) {
        Mistyped("a list", array);
    }
    for (size_t i = 0; i < array.size(); ++i) {
        try {
            read(array[i]);
        } catch (const JsonError& error) {
            throw error.Under(std::to_string(i));
        }
    }
}

void ReadEntries(const Json& object, const ReadEntry& read) {
    if (object.is_null()) {
        return;
    }
    RequireObject(object);
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        try {
            read(key, value);
        } catch (const JsonError& error) {
            throw error.Under(key);
        }
    }
}

void ReadField(const Json& object, std::string_view key, void* field, ReadInto read,
               std::size_t& next) {
    // An object's keys are unique (equal keys are merged as it is read), so the member found at
    // `next` is the one that a search would find.
    const auto& map = object.get_ref<const Json::object_t&>();
    const std::span members(map.data(), map.size());
    std::size_t at = next;
    if (at >= members.size() || members[at].first != key) {
        const auto found = std::ranges::find(
            members, key, [](const auto& member) { return std::string_view(member.first); });
        if (found == members.end()) {
            return;
        }
        at = static_cast<std::size_t>(std::distance(members.begin(), found));
    }
    next = at + 1;
    try {
        read(members[at].second, field);
    } catch (const JsonError& error) {
        throw error.Under(key);
    }
}

void Dispose(Json& tree) {
    if (tree.is_object()) {
        auto& members = tree.get_ref<Json::object_t&>();
        for (auto& member : members) {
            if (member.second.is_structured()) {
                Dispose(member.second);
            }
        }
        members.clear();
    } else if (tree.is_array()) {
        auto& elements = tree.get_ref<Json::array_t&>();
        for (Json& element : elements) {
            if (element.is_structured()) {
                Dispose(element);
            }
        }
        elements.clear();
    }
}

void Put(Json& object, std::string_view key, Json value) {
    object[std::string(key)] = std::move(value);
}

namespace {

/// The library's own digits and layout for a finite number, "0.1", "2.0" or "1e+21", written
/// without making its writer, which a save would do for each of its hundreds of numbers.
void AppendFinite(std::string& text, double value) {
    char digits[64];
    text.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, value));
}

} // namespace

void AppendNumber(std::string& text, double value) {
    if (std::isfinite(value)) {
        AppendFinite(text, value);
    } else {
        AppendText(text, Write(value));
    }
}

void AppendNumber(std::string& text, float value) {
    const double wide = *ParseDouble(ToText(value));
    if (std::isfinite(wide)) {
        AppendFinite(text, wide);
    } else {
        AppendText(text, Write(value));
    }
}

void AppendText(std::string& text, const Json& value) {
    // The same text as the library's, written without its per-character state machine: saves
    // carry documents as texts inside texts, and are written every half minute.
    switch (value.type()) {
    case Json::value_t::null:
        text += "null";
        return;
    case Json::value_t::boolean:
        text += value.get<bool>() ? "true" : "false";
        return;
    case Json::value_t::number_integer:
        AppendInteger(text, value.get<std::int64_t>());
        return;
    case Json::value_t::number_unsigned:
        AppendInteger(text, value.get<std::uint64_t>());
        return;
    case Json::value_t::number_float:
        if (const double number = value.get<double>(); std::isfinite(number)) {
            AppendFinite(text, number);
        } else {
            text += "null";
        }
        return;
    case Json::value_t::string:
        AppendQuoted(text, value.get_ref<const std::string&>());
        return;
    case Json::value_t::array:
        text += '[';
        for (bool first = true; const Json& element : value) {
            if (!std::exchange(first, false)) {
                text += ',';
            }
            AppendText(text, element);
        }
        text += ']';
        return;
    case Json::value_t::object:
        text += '{';
        for (bool first = true; const auto& [key, element] : value.items()) {
            if (!std::exchange(first, false)) {
                text += ',';
            }
            AppendQuoted(text, key);
            text += ':';
            AppendText(text, element);
        }
        text += '}';
        return;
    default:
        text += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

std::uint64_t MendedTexts() {
    return mendedTexts;
}

void AppendQuoted(std::string& text, std::string_view value) {
    static constexpr char hex[] = "0123456789abcdef";
    constexpr size_t word = sizeof(std::uint64_t);
    constexpr size_t longestEscape = 6;
    const size_t start = text.size();
    const char* const data = value.data();
    const size_t size = value.size();
    // Written straight into the text, with room for both quotes and an escape in every eighth
    // byte; more is made when an escape finds too little.
    text.resize(start + size + size / word + 2);
    char* out = text.data() + start;
    *out++ = '"';
    for (size_t at = 0; at < size;) {
        // Words of eight plain bytes are copied whole. A word that holds a byte to take care of
        // is copied whole as well, and the text goes on from that byte, so that the plain bytes
        // between the many quotes of documents within documents are not read one by one. There
        // is always room for what is left of the value and its closing quote, so a whole word
        // fits where fewer of its bytes count.
        if (at + word <= size) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, data + at, word);
            std::memcpy(out, &bytes, word);
            const std::uint64_t care = CareMask(bytes);
            if (care == 0) {
                at += word;
                out += word;
                continue;
            }
            const auto plain = static_cast<size_t>(std::countr_zero(care) / 8);
            at += plain;
            out += plain;
        }
        // The byte to take care of, or one of the last few bytes of the value.
        const auto c = static_cast<unsigned char>(data[at++]);
        if (c >= 0x80) {
            // Texts outside ASCII are left to the library, which also mends broken UTF-8.
            // The strict form writes the same text when there is nothing to mend.
            text.resize(start);
            const Json quoted(value);
            try {
                text += quoted.dump(-1, ' ', false, Json::error_handler_t::strict);
            } catch (const Json::type_error&) {
                ++mendedTexts;
                text += quoted.dump(-1, ' ', false, Json::error_handler_t::replace);
            }
            return;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            *out++ = static_cast<char>(c);
            continue;
        }
        // What is left of the value, its closing quote and this escape must fit.
        const size_t written = static_cast<size_t>(out - text.data());
        const size_t needed = written + (size - at) + 1 + longestEscape;
        if (needed > text.size()) {
            text.resize(needed + size / 2);
            out = text.data() + written;
        }
        *out++ = '\\';
        switch (c) {
        case '"':
        case '\\':
            *out++ = static_cast<char>(c);
            break;
        case '\b':
            *out++ = 'b';
            break;
        case '\f':
            *out++ = 'f';
            break;
        case '\n':
            *out++ = 'n';
            break;
        case '\r':
            *out++ = 'r';
            break;
        case '\t':
            *out++ = 't';
            break;
        default:
            *out++ = 'u';
            *out++ = '0';
            *out++ = '0';
            *out++ = hex[c >> 4];
            *out++ = hex[c & 0xf];
        }
    }
    *out++ = '"';
    text.resize(static_cast<size_t>(out - text.data()));
}

} // namespace detail
} // namespace engine
