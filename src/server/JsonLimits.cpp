#include "server/JsonLimits.h"

namespace server {

namespace {

using engine::Json;

constexpr int deepestNesting = 32;
constexpr int mostMembers = 10'000;

/// Builds the document as the library's own parser does, and stops at the first limit.
class LimitedBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit LimitedBuilder(Json& result) : builder(result, false) {}

    bool null() { return builder.null(); }
    bool boolean(bool value) { return builder.boolean(value); }
    bool number_integer(number_integer_t value) { return builder.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return builder.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) {
        return builder.number_float(value, text);
    }
    bool string(string_t& value) { return builder.string(value); }
    bool binary(binary_t& value) { return builder.binary(value); }
    bool start_object(std::size_t size) { return Enter() && builder.start_object(size); }
    bool key(string_t& name) {
        if (++members > mostMembers) {
            excess = "has too many members";
            return false;
        }
        return builder.key(name);
    }
    bool end_object() {
        --depth;
        return builder.end_object();
    }
    bool start_array(std::size_t size) { return Enter() && builder.start_array(size); }
    bool end_array() {
        --depth;
        return builder.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

    std::optional<std::string> excess;

private:
    bool Enter() {
        if (++depth > deepestNesting) {
            excess = "is nested too deeply";
            return false;
        }
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> builder;
    int depth = 0;
    int members = 0;
};

} // namespace

LimitedJson ParseWithinLimits(std::string_view text) {
    LimitedJson parsed;
    LimitedBuilder builder(parsed.value);
    if (!Json::sax_parse(text, &builder) || builder.excess) {
        parsed.value = Json(Json::value_t::discarded);
    }
    parsed.excess = std::move(builder.excess);
    return parsed;
}

} // namespace server
