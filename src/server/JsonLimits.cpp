/*
 * Parses JSON text under fixed bounds on nesting and member count, either whole or for chosen
 * members.
 */
#include "server/JsonLimits.h"

#include "engine/JsonParser.h"

namespace server {

namespace {

constexpr engine::JsonLimits limits{.deepestNesting = 32, .mostMembers = 10'000};

// A parse without a value becomes a discarded Json, so callers must test is_discarded before using
// it.
LimitedJson Limited(engine::ParsedJson parsed) {
    return {parsed.value ? std::move(*parsed.value)
                         : engine::Json(engine::Json::value_t::discarded),
            std::move(parsed.excess)};
}

} // namespace

LimitedJson ParseWithinLimits(std::string_view text) {
    return Limited(engine::ParseQuickly(text, limits));
}

LimitedJson ParseWithinLimits(std::string_view text, std::span<const std::string_view> names) {
    return Limited(engine::ParseMembers(text, names, limits));
}

} // namespace server
