#include "engine/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

template <class Integer> Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min()
                                                       : static_cast<Integer>(value);
}

template <class Real> std::string Shortest(Real value, std::chars_format format) {
    char buffer[400];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr};
}

template <class Real> std::string Text(Real value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    const double size = std::abs(value);
    if (size == 0 || (size >= 9e-5 && size < 1e15)) {
        return Shortest(value, std::chars_format::fixed);
    }
    std::string text = Shortest(value, std::chars_format::scientific);
    text[text.find('e')] = 'E';
    return text;
}

template <class Number> std::optional<Number> Parse(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

double RoundHalfEven(double value) {
    return std::nearbyint(value);
}
int ToInt(double value) {
    return Saturate<int>(value);
}
std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}
std::string ToText(double value) {
    return Text(value);
}
std::string ToText(float value) {
    return Text(value);
}

namespace {

/// The digits of a whole number with a point before its last `places`, into a buffer that ends at
/// `end`; returns where they begin.
char* WriteScaled(std::uint64_t scaled, size_t places, char* end) {
    char* first = end;
    for (size_t place = 0; place < places; ++place) {
        *--first = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    }
    if (places > 0) {
        *--first = '.';
    }
    do {
        *--first = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    } while (scaled > 0);
    return first;
}

/// Amounts are formatted many times a frame. Scaled by the places, a value rounds the same way as
/// its shortest decimal text unless it lies within the scaled error of a half; such values, and
/// large ones, are left to the text's rounding.
std::optional<std::string> QuickFixed(double value, int decimals) {
    constexpr int mostQuickPlaces = 4;
    constexpr double largestQuick = 1e9;
    constexpr double powers[]{1, 10, 100, 1000, 10000};
    const double size = std::abs(value);
    if (decimals > mostQuickPlaces || !(size < largestQuick)) {
        return std::nullopt;
    }
    const size_t places = static_cast<size_t>(std::max(decimals, 0));
    const double scaled = size * powers[places];
    const double whole = std::floor(scaled);
    const double half = scaled - whole - 0.5;
    // Both the product and the shortest text lie within a few units of the last place of the
    // scaled value; this margin is far wider.
    if (std::abs(half) <= scaled * 1e-13 + 1e-300) {
        return std::nullopt;
    }
    const auto rounded = static_cast<std::uint64_t>(whole) + (half > 0 ? 1 : 0);
    char text[32];
    char* const end = text + sizeof text;
    char* first = WriteScaled(rounded, places, end);
    if (value < 0 && rounded > 0) {
        *--first = '-';
    }
    return std::string(first, end);
}

} // namespace

std::string ToFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return ToText(value);
    }
    if (std::optional<std::string> quick = QuickFixed(value, decimals)) {
        return std::move(*quick);
    }
    // Rounds the decimal text rather than the binary value, so that 1.005 gives "1.01". Amounts
    // are written many times a frame, so the text is put together in a buffer, and most fit in a
    // string without a heap block.
    constexpr size_t longest = 400;
    constexpr size_t mostPlaces = 40;
    char exactBuffer[longest];
    const std::string_view exact(
        exactBuffer,
        std::to_chars(exactBuffer, exactBuffer + longest, std::abs(value), std::chars_format::fixed)
            .ptr);
    const size_t point = std::min(exact.find('.'), exact.size());
    const std::string_view whole = exact.substr(0, point);
    const std::string_view fraction =
        point == exact.size() ? std::string_view() : exact.substr(point + 1);
    const size_t places = std::min(static_cast<size_t>(std::max(decimals, 0)), mostPlaces);
    // Room in front for a carry and a sign, and behind for the point.
    char text[longest + mostPlaces + 4];
    char* const digits = text + 2;
    std::memcpy(digits, whole.data(), whole.size());
    const size_t shown = std::min(places, fraction.size());
    if (shown > 0) {
        // An empty fraction has no data to copy from.
        std::memcpy(digits + whole.size(), fraction.data(), shown);
    }
    std::memset(digits + whole.size() + shown, '0', places - shown);
    const size_t count = whole.size() + places;
    char* first = digits;
    if (places < fraction.size() && fraction[places] >= '5') {
        size_t at = count;
        while (at > 0 && digits[at - 1] == '9') {
            digits[--at] = '0';
        }
        if (at > 0) {
            ++digits[at - 1];
        } else {
            *--first = '1';
        }
    }
    char* end = digits + count;
    const bool negative = value < 0 && std::any_of(first, end, [](char c) { return c != '0'; });
    if (places > 0) {
        std::memmove(end - places + 1, end - places, places);
        *(end - places) = '.';
        ++end;
    }
    if (negative) {
        *--first = '-';
    }
    return {first, end};
}

std::string ToTrimmed(double value, int maxDecimals) {
    std::string text = ToFixed(value, maxDecimals);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

std::string ToGrouped(double value, int decimals) {
    std::string text = ToFixed(value, decimals);
    if (std::isfinite(value)) {
        const size_t first = text.starts_with('-') ? 1 : 0;
        for (size_t at = std::min(text.find('.'), text.size()); at > first + 3; at -= 3) {
            text.insert(at - 3, 1, ',');
        }
    }
    return text;
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}
std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

} // namespace engine
