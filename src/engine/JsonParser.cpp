#include "engine/JsonParser.h"

#include "engine/QuotedBytes.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

/// Thrown to stop at the first fault of the text.
struct Malformed {};

/// Reads JSON as the library's parser does, to the same values, at a fraction of its cost per
/// character: saves, title data and answers arrive as texts of escaped JSON, tens of kilobytes
/// each. Limits are checked as it goes.
class Parser {
    using Fields = std::vector<std::pair<std::string, Json>>;
    using Elements = std::vector<Json>;

public:
    Parser(std::string_view text, JsonLimits limits,
           std::optional<std::span<const std::string_view>> kept = std::nullopt,
           std::span<const std::string_view> asText = {})
        : at(text.data()), end(text.data() + text.size()), limits(limits), kept(kept),
          asText(asText) {}
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() {
        // The buffer of a rare large text is not held on to.
        constexpr std::size_t keptScratch = 1 << 20;
        if (scratch.size() > keptScratch) {
            std::string().swap(scratch);
        }
    }

    Json Document() {
        Json value;
        Value(value);
        SkipSpace();
        if (at != end) {
            throw Malformed{};
        }
        return value;
    }

    std::optional<std::string> excess;

    /// The string at the start of the text, and how much of the text it took.
    LeadingText Leading() {
        if (at == end || *at != '"') {
            throw Malformed{};
        }
        const char* const first = at;
        std::string text(Decoded());
        return {std::move(text), static_cast<std::size_t>(at - first)};
    }

private:
    void SkipSpace() {
        while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) {
            ++at;
        }
    }

    char Next() {
        SkipSpace();
        if (at == end) {
            throw Malformed{};
        }
        return *at;
    }

    void Expect(char wanted) {
        if (Next() != wanted) {
            throw Malformed{};
        }
        ++at;
    }

    void Enter() {
        if (++depth > limits.deepestNesting) {
            excess = "is nested too deeply";
            throw Malformed{};
        }
    }

    /// Reads the next value into `into`, a null: values are read where they will stay, not
    /// returned and moved, as a document holds tens of thousands of them.
    void Value(Json& into) {
        switch (Next()) {
        case '{':
            Object(into);
            return;
        case '[':
            Array(into);
            return;
        case '"':
            into = Text();
            return;
        case 't':
            Literal("true");
            into = true;
            return;
        case 'f':
            Literal("false");
            into = false;
            return;
        case 'n':
            Literal("null");
            return;
        default:
            into = Number();
            return;
        }
    }

    void Literal(std::string_view word) {
        if (static_cast<std::size_t>(end - at) < word.size() ||
            std::string_view(at, word.size()) != word) {
            throw Malformed{};
        }
        at += word.size();
    }

    void Object(Json& into) {
        Enter();
        ++at;
        into = Json::value_t::object;
        if (Next() == '}') {
            ++at;
            --depth;
            return;
        }
        Fields& fields = Scratch(fieldsByDepth);
        for (;;) {
            if (Next() != '"') {
                throw Malformed{};
            }
            const std::string_view key = Decoded();
            const bool keep = !kept || std::ranges::find(*kept, key) != kept->end();
            Expect(':');
            CountMember();
            if (!keep) {
                // Most members of a document read for a few are left out, and need no name.
                Skip();
            } else if (std::ranges::find(asText, key) != asText.end()) {
                std::string name(key);
                Next();
                const char* const from = at;
                Skip();
                fields.emplace_back(std::move(name), std::string(from, at));
            } else if (kept) {
                // A kept member is read whole.
                std::string name(key);
                const auto names = std::exchange(kept, std::nullopt);
                Value(fields.emplace_back(std::move(name), nullptr).second);
                kept = names;
            } else {
                Value(fields.emplace_back(std::string(key), nullptr).second);
            }
            const char after = Next();
            ++at;
            if (after == '}') {
                --depth;
                Gather(into, fields);
                return;
            }
            if (after != ',') {
                throw Malformed{};
            }
        }
    }

    /// The members in the order of the text. The last of equal keys counts, in the place of the
    /// first, as with the library; keys are looked up only when some are equal, for a look-up in
    /// an object of many members costs more than reading it.
    void Gather(Json& object, Fields& fields) {
        if (HasEqualKeys(fields)) {
            for (auto& [key, value] : fields) {
                object[key] = std::move(value);
            }
            return;
        }
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(fields.size());
        for (auto& [key, value] : fields) {
            members.emplace_back(std::move(key), std::move(value));
        }
    }

    bool HasEqualKeys(const Fields& fields) {
        constexpr std::size_t fewKeys = 8;
        if (fields.size() <= fewKeys) {
            for (std::size_t one = 0; one < fields.size(); ++one) {
                for (std::size_t other = one + 1; other < fields.size(); ++other) {
                    if (fields[one].first == fields[other].first) {
                        return true;
                    }
                }
            }
            return false;
        }
        // A table of the keys by their hashes, open to the next free place, of at least twice
        // as many places as keys.
        const std::size_t places = std::bit_ceil(2 * fields.size());
        const std::size_t mask = places - 1;
        slots.assign(places, 0);
        hashes.resize(fields.size());
        for (std::size_t index = 0; index < fields.size(); ++index) {
            const std::string_view key = fields[index].first;
            const std::size_t hash = std::hash<std::string_view>{}(key);
            hashes[index] = hash;
            std::size_t place = hash & mask;
            for (; slots[place] != 0; place = (place + 1) & mask) {
                const std::size_t other = slots[place] - 1;
                if (hashes[other] == hash && fields[other].first == key) {
                    return true;
                }
            }
            slots[place] = index + 1;
        }
        return false;
    }

    void Array(Json& into) {
        Enter();
        ++at;
        into = Json::value_t::array;
        if (Next() == ']') {
            ++at;
            --depth;
            return;
        }
        Elements& elements = Scratch(elementsByDepth);
        for (;;) {
            Value(elements.emplace_back());
            const char after = Next();
            ++at;
            if (after == ']') {
                --depth;
                auto& values = into.get_ref<Json::array_t&>();
                values.reserve(elements.size());
                std::ranges::move(elements, std::back_inserter(values));
                return;
            }
            if (after != ',') {
                throw Malformed{};
            }
        }
    }

    void CountMember() {
        if (++members > limits.mostMembers) {
            excess = "has too many members";
            throw Malformed{};
        }
    }

    /// Checks a value as `Value` does, counting its nesting and members, and builds nothing.
    void Skip() {
        switch (Next()) {
        case '{':
            SkipObject();
            return;
        case '[':
            SkipArray();
            return;
        case '"':
            Decoded();
            return;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            SkipNumber();
            return;
        case 't':
            Literal("true");
            return;
        case 'f':
            Literal("false");
            return;
        case 'n':
            Literal("null");
            return;
        default:
            // Nothing else begins a value.
            throw Malformed{};
        }
    }

    /// Checks a number as `Number` does, without working out its value where it cannot be out of
    /// range: one without an exponent whose whole part has no more digits than the largest
    /// double's exponent is finite, and a fraction too small for a double reads as a zero. The
    /// members that a reader leaves out are mostly numbers, and converting one to a double costs
    /// many times more than reading its digits.
    void SkipNumber() {
        const char* const start = at;
        if (*at == '-') {
            ++at;
        }
        if (at == end || !Digit(*at)) {
            throw Malformed{};
        }
        const char* const whole = at;
        if (*at == '0') {
            ++at;
        } else {
            SkipDigits();
        }
        constexpr std::ptrdiff_t safeDigits = std::numeric_limits<double>::max_exponent10;
        const bool mayBeOutOfRange = at - whole > safeDigits;
        if (at != end && *at == '.') {
            ++at;
            if (at == end || !Digit(*at)) {
                throw Malformed{};
            }
            SkipDigits();
        }
        if (mayBeOutOfRange || (at != end && (*at == 'e' || *at == 'E'))) {
            at = start;
            Number();
        }
    }

    void SkipObject() {
        Enter();
        ++at;
        if (Next() == '}') {
            ++at;
            --depth;
            return;
        }
        for (;;) {
            if (Next() != '"') {
                throw Malformed{};
            }
            Decoded();
            Expect(':');
            CountMember();
            Skip();
            const char after = Next();
            ++at;
            if (after == '}') {
                --depth;
                return;
            }
            if (after != ',') {
                throw Malformed{};
            }
        }
    }

    void SkipArray() {
        Enter();
        ++at;
        if (Next() == ']') {
            ++at;
            --depth;
            return;
        }
        for (;;) {
            Skip();
            const char after = Next();
            ++at;
            if (after == ']') {
                --depth;
                return;
            }
            if (after != ',') {
                throw Malformed{};
            }
        }
    }

    std::string Text() { return std::string(Decoded()); }

    /// A text without escapes or bytes outside ASCII, as keys and most values are, is taken
    /// where it stands in the document. Any other is decoded into a buffer that can hold the rest
    /// of the document, which no text outgrows, and stays there until the next one is decoded.
    std::string_view Decoded() {
        ++at;
        const char* const start = at;
        char* none = nullptr;
        CopyPlain<false>(none);
        if (at != end && *at == '"') {
            ++at;
            return {start, static_cast<std::size_t>(at - 1 - start)};
        }
        return DecodedFrom(start);
    }

    /// The rest of `Decoded` for a text that needs decoding, apart so that the plain texts, keys
    /// above all, take the short way alone.
    [[gnu::noinline]] std::string_view DecodedFrom(const char* const start) {
        const auto taken = static_cast<std::size_t>(at - start);
        if (scratch.size() < static_cast<std::size_t>(end - start)) {
            scratch.resize(static_cast<std::size_t>(end - start));
        }
        char* const first = scratch.data();
        std::memcpy(first, start, taken);
        char* out = first + taken;
        for (;;) {
            CopyPlain<true>(out);
            if (at == end) {
                throw Malformed{};
            }
            const auto byte = static_cast<unsigned char>(*at);
            if (byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\') {
                // Within the last few bytes of the text.
                *out++ = static_cast<char>(byte);
                ++at;
            } else if (byte == '"') {
                ++at;
                return {first, static_cast<std::size_t>(out - first)};
            } else if (byte == '\\') {
                Escape(out);
            } else if (byte < 0x20) {
                throw Malformed{};
            } else {
                MultiByte(out);
            }
        }
    }

    /// Goes past the plain bytes from `at` up to the first that needs care (a quote, an escape, a
    /// control byte or one outside ASCII), or up to the last few bytes of the text, and copies
    /// them to `out` if `copy`. Blocks of bytes are copied whole before the first to take care of
    /// is found, as documents within documents are full of quotes; the text never grows as it is
    /// decoded, so the buffer holds all that is copied.
    template <bool copy> void CopyPlain(char*& out) {
        const auto advance = [&](std::ptrdiff_t plain) {
            at += plain;
            if constexpr (copy) {
                out += plain;
            }
        };
#if defined(__SSE2__)
        constexpr std::ptrdiff_t block = sizeof(__m128i);
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i escape = _mm_set1_epi8('\\');
        // Compared as signed, the bytes below a space and those outside ASCII are both less.
        const __m128i space = _mm_set1_epi8(' ');
        while (end - at >= block) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            if constexpr (copy) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
            }
            const __m128i care = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, escape)),
                _mm_cmplt_epi8(bytes, space));
            if (const int mask = _mm_movemask_epi8(care)) {
                advance(std::countr_zero(static_cast<unsigned>(mask)));
                return;
            }
            advance(block);
        }
#endif
        constexpr std::ptrdiff_t word = sizeof(std::uint64_t);
        static_assert(std::endian::native == std::endian::little);
        for (std::uint64_t bytes = 0; end - at >= word;) {
            std::memcpy(&bytes, at, word);
            if constexpr (copy) {
                std::memcpy(out, &bytes, word);
            }
            if (const std::uint64_t care = detail::CareMask(bytes)) {
                advance(std::countr_zero(care) / 8);
                return;
            }
            advance(word);
        }
    }

    void Escape(char*& out) {
        if (++at == end) {
            throw Malformed{};
        }
        const char kind = *at++;
        switch (kind) {
        case '"':
        case '\\':
        case '/':
            *out++ = kind;
            return;
        case 'b':
            *out++ = '\b';
            return;
        case 'f':
            *out++ = '\f';
            return;
        case 'n':
            *out++ = '\n';
            return;
        case 'r':
            *out++ = '\r';
            return;
        case 't':
            *out++ = '\t';
            return;
        case 'u':
            break;
        default:
            throw Malformed{};
        }
        std::uint32_t point = Hex();
        if (point >= 0xDC00 && point <= 0xDFFF) {
            throw Malformed{};
        }
        if (point >= 0xD800 && point <= 0xDBFF) {
            if (end - at < 2 || at[0] != '\\' || at[1] != 'u') {
                throw Malformed{};
            }
            at += 2;
            const std::uint32_t low = Hex();
            if (low < 0xDC00 || low > 0xDFFF) {
                throw Malformed{};
            }
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, point);
    }

    std::uint32_t Hex() {
        if (end - at < 4) {
            throw Malformed{};
        }
        std::uint32_t point = 0;
        const auto [last, error] = std::from_chars(at, at + 4, point, 16);
        if (error != std::errc() || last != at + 4) {
            throw Malformed{};
        }
        at += 4;
        return point;
    }

    /// An escape of six characters, or twelve for a pair, decodes to at most four bytes.
    static void AppendUtf8(char*& out, std::uint32_t point) {
        if (point < 0x80) {
            *out++ = static_cast<char>(point);
        } else if (point < 0x800) {
            *out++ = static_cast<char>(0xC0 | (point >> 6));
            *out++ = static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (point >> 12));
            *out++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (point & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (point >> 18));
            *out++ = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    /// Copies one well-formed UTF-8 sequence, and refuses any other.
    void MultiByte(char*& out) {
        const auto lead = static_cast<unsigned char>(*at);
        int length = 0;
        std::uint32_t least = 0;
        std::uint32_t point = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            least = 0x80;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            least = 0x800;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            least = 0x10000;
            point = lead & 0x07;
        } else {
            throw Malformed{};
        }
        if (end - at < length) {
            throw Malformed{};
        }
        for (int index = 1; index < length; ++index) {
            const auto byte = static_cast<unsigned char>(at[index]);
            if ((byte & 0xC0) != 0x80) {
                throw Malformed{};
            }
            point = (point << 6) | (byte & 0x3F);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            throw Malformed{};
        }
        out = std::copy(at, at + length, out);
        at += length;
    }

    Json Number() {
        const char* start = at;
        bool whole = true;
        if (at != end && *at == '-') {
            ++at;
        }
        if (at == end || !Digit(*at)) {
            throw Malformed{};
        }
        if (*at == '0') {
            ++at;
        } else {
            SkipDigits();
        }
        if (at != end && *at == '.') {
            whole = false;
            ++at;
            if (at == end || !Digit(*at)) {
                throw Malformed{};
            }
            SkipDigits();
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            whole = false;
            ++at;
            if (at != end && (*at == '+' || *at == '-')) {
                ++at;
            }
            if (at == end || !Digit(*at)) {
                throw Malformed{};
            }
            SkipDigits();
        }
        if (whole) {
            if (*start == '-') {
                std::int64_t value = 0;
                if (std::from_chars(start, at, value).ec == std::errc()) {
                    return value;
                }
            } else {
                std::uint64_t value = 0;
                if (std::from_chars(start, at, value).ec == std::errc()) {
                    return value;
                }
            }
        }
        // Too large a whole number becomes a fraction, as with the library; read the same in
        // every locale.
        double value = 0;
        const auto [last, error] = std::from_chars(start, at, value);
        if (error == std::errc::result_out_of_range && Underflows({start, at})) {
            return *start == '-' ? -0.0 : 0.0;
        }
        if (error != std::errc() || last != at || !std::isfinite(value)) {
            throw Malformed{};
        }
        return value;
    }

    static bool Digit(char character) {
        return character >= '0' && character <= '9';
    }

    /// Whether a well-formed number out of a double's range is too small for it, not too large:
    /// the library reads it as a zero.
    static bool Underflows(std::string_view number) {
        const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
        const size_t sign = number[0] == '-' ? 1 : 0;
        const std::string_view digits = number.substr(sign, exponentAt - sign);
        const size_t point = std::min(digits.find('.'), digits.size());
        std::int64_t magnitude = static_cast<std::int64_t>(point);
        if (digits.substr(0, point) == "0") {
            const size_t firstDigit = digits.find_first_not_of('0', point + 1);
            magnitude = -static_cast<std::int64_t>(
                (firstDigit == std::string_view::npos ? digits.size() : firstDigit) - point - 1);
        }
        if (exponentAt < number.size()) {
            const char* first = number.data() + exponentAt + 1;
            first += *first == '+';
            int exponent = 0;
            if (std::from_chars(first, number.data() + number.size(), exponent).ec != std::errc()) {
                exponent = *first == '-' ? -1'000'000 : 1'000'000;
            }
            magnitude += exponent;
        }
        return magnitude <= 0;
    }

    void SkipDigits() {
        while (at != end && Digit(*at)) {
            ++at;
        }
    }

    /// The buffer in which an object's members or an array's elements are gathered at the
    /// current depth, so that each is allocated to its size once, not grown as it is read; the
    /// buffers are kept for the next value at that depth. A deque, so that a deeper level added
    /// does not move those in use above it.
    template <class T> T& Scratch(std::deque<T>& byDepth) {
        while (byDepth.size() < static_cast<std::size_t>(depth)) {
            byDepth.emplace_back();
        }
        T& buffer = byDepth[static_cast<std::size_t>(depth) - 1];
        buffer.clear();
        return buffer;
    }

    std::deque<Fields> fieldsByDepth;
    std::deque<Elements> elementsByDepth;
    /// The table of `HasEqualKeys`: the places of keys, counted from 1, and each key's hash.
    std::vector<std::size_t> slots;
    std::vector<std::size_t> hashes;
    const char* at;
    const char* end;
    JsonLimits limits;
    /// Where texts are decoded. One for each thread, kept from one parse to the next, as many
    /// parses are of small texts within a large answer and it would be allocated and cleared to
    /// the size of all that follows at each; a parse calls nothing that parses in turn.
    static inline thread_local std::string scratch;
    int depth = 0;
    int members = 0;
    /// The names of the members that objects keep, when not all of them.
    std::optional<std::span<const std::string_view>> kept;
    /// The names of the members that are left as their text.
    std::span<const std::string_view> asText;
};

} // namespace

namespace {

ParsedJson Run(Parser& parser) {
    ParsedJson parsed;
    try {
        parsed.value = parser.Document();
    } catch (const Malformed&) {
        parsed.value.reset();
    }
    parsed.excess = std::move(parser.excess);
    return parsed;
}

} // namespace

ParsedJson ParseQuickly(std::string_view text, JsonLimits limits) {
    Parser parser(text, limits);
    return Run(parser);
}

ParsedJson ParseMembers(std::string_view text, std::span<const std::string_view> names,
                        JsonLimits limits) {
    Parser parser(text, limits, names);
    return Run(parser);
}

ParsedJson ParseLeavingAsText(std::string_view text, std::span<const std::string_view> names,
                              JsonLimits limits) {
    Parser parser(text, limits, std::nullopt, names);
    return Run(parser);
}

std::optional<LeadingText> ReadLeadingText(std::string_view text) {
    Parser parser(text, {});
    try {
        return parser.Leading();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace engine
