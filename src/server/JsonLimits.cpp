#include "server/JsonLimits.h"

namespace server {

namespace {

constexpr int deepestNesting = 32;
constexpr int mostMembers = 10'000;

} // namespace

std::optional<std::string> ExceededJsonLimit(std::string_view text) {
    int depth = 0;
    int members = 0;
    const char* const characters = text.data();
    const std::size_t size = text.size();
    for (std::size_t at = 0; at < size; ++at) {
        switch (characters[at]) {
        case '"':
            for (++at; at < size && characters[at] != '"'; ++at) {
                if (characters[at] == '\\') {
                    ++at;
                }
            }
            break;
        case '[':
        case '{':
            if (++depth > deepestNesting) {
                return "is nested too deeply";
            }
            break;
        case ']':
        case '}':
            --depth;
            break;
        case ':':
            if (++members > mostMembers) {
                return "has too many members";
            }
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace server
