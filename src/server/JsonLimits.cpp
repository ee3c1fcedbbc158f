#include "server/JsonLimits.h"

#include "engine/JsonParser.h"

namespace server {

LimitedJson ParseWithinLimits(std::string_view text) {
    constexpr engine::JsonLimits limits{.deepestNesting = 32, .mostMembers = 10'000};
    engine::ParsedJson parsed = engine::ParseQuickly(text, limits);
    return {parsed.value ? std::move(*parsed.value)
                         : engine::Json(engine::Json::value_t::discarded),
            std::move(parsed.excess)};
}

} // namespace server
