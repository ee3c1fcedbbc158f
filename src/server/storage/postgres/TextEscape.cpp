/*
 * Lets text with zero bytes pass through PostgreSQL and come back unchanged; both directions copy
 * a text without special characters as it is, and otherwise rebuild it in one pass from left to
 * right.
 */
#include "server/storage/postgres/PostgresDatabase.h"

namespace server {

namespace {

constexpr std::string_view mark = "\xEF\xBF\xBF"; // U+FFFF, which no text is meant to hold

} // namespace

std::string EscapeText(std::string_view text) {
    if (text.find('\0') == std::string_view::npos && text.find(mark) == std::string_view::npos) {
        return std::string(text);
    }
    std::string escaped;
    escaped.reserve(text.size() + mark.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '\0') {
            escaped.append(mark).push_back('0');
            ++at;
        } else if (text.substr(at, mark.size()) == mark) {
            // Without this case, a text that already held U+FFFF and '0' would come back as a zero
            // byte.
            escaped.append(mark).push_back('1');
            at += mark.size();
        } else {
            escaped.push_back(text[at++]);
        }
    }
    return escaped;
}

std::string UnescapeText(std::string_view text) {
    if (text.find(mark) == std::string_view::npos) {
        return std::string(text);
    }
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // A mark at the very end has no kind after it, so its bytes are copied as they stand.
        if (text.substr(at, mark.size()) == mark && at + mark.size() < text.size()) {
            const char kind = text[at + mark.size()];
            plain.append(kind == '0' ? std::string_view("\0", 1) : mark);
            at += mark.size() + 1;
        } else {
            plain.push_back(text[at++]);
        }
    }
    return plain;
}

} // namespace server
