#include "game/core/MoneyFormat.h"

#include "engine/Numbers.h"
#include "platform/Localization.h"

#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <unordered_map>

namespace game::MoneyFormat {
namespace {

constexpr std::array<std::string_view, 5> firstNames{"", "K", "M", "B", "T"};
constexpr int firstLettered = firstNames.size();
constexpr int letters = 26;
constexpr int lastReversible = 59;
constexpr double firstScaledAmount = 100'000;
// Just short of 1000, so that 999,999 reads "1.00 M".
constexpr double nextScaleAt = 999.999;

/// A scaled amount: the number in its scale, and the power of 1000 that the scale stands for.
struct Scaled {
    double number = 0;
    int scale = 0;
};
/// For a finite amount of 100 K and more.
Scaled ToScale(double number) {
    int scale = 0;
    while (number >= nextScaleAt && scale < ScalesLength - 1) {
        number /= 1000;
        ++scale;
    }
    return {number, scale};
}

/// The number is positive here, so its fraction is what lies above its floor.
int DecimalsOf(double scaled) {
    return scaled - std::floor(scaled) < 0.01 ? 0 : 2;
}

} // namespace

std::string ScaleName(int index) {
    if (index < 0 || index > lastScale) {
        return "";
    }
    if (index < firstLettered) {
        return std::string(firstNames[index]);
    }
    const int lettered = index - firstLettered;
    return std::string(2 + lettered / letters, static_cast<char>('A' + lettered % letters));
}

std::optional<int> ScaleIndex(std::string_view name) {
    for (int index = 0; index < firstLettered; ++index) {
        if (name == firstNames[index]) {
            return index;
        }
    }
    // Read back from the letter and how often it stands, as `ScaleName` writes it.
    constexpr std::size_t longest = 2 + (lastScale - firstLettered) / letters;
    if (name.size() < 2 || name.size() > longest || name[0] < 'A' || name[0] > 'Z' ||
        name.find_first_not_of(name[0]) != std::string_view::npos) {
        return std::nullopt;
    }
    const int index = firstLettered + static_cast<int>(name.size() - 2) * letters + (name[0] - 'A');
    return index <= lastScale ? std::optional(index) : std::nullopt;
}

std::optional<int> ScalesReverse(std::string_view name) {
    if (name == "hundred") {
        return 0;
    }
    const int index = ScaleIndex(name).value_or(0);
    return index > 0 && index <= lastReversible ? std::optional(3 * index) : std::nullopt;
}

std::string FormatNumber(double number) {
    if (std::isfinite(number) && number < firstScaledAmount) {
        return platform::GroupedNumber(number);
    }
    // Amounts are formatted many times a frame: the language's decimal mark is looked up again
    // only when the language changes, and a point is left as it is.
    thread_local const char* markLanguage = nullptr;
    thread_local bool pointIsMark = true;
    const std::string_view language = platform::CurrentLanguageCode();
    if (language.data() != markLanguage) {
        pointIsMark = platform::LocalDecimals(language, ".") == ".";
        markLanguage = language.data();
    }
    std::string text = FormatRecordedNumber(number);
    return pointIsMark ? text : platform::LocalDecimals(language, std::move(text));
}

std::string FormatRecordedNumber(double number) {
    if (!std::isfinite(number)) {
        return engine::ToText(number);
    }
    if (number < firstScaledAmount) {
        return engine::ToGrouped(number);
    }
    const auto [scaled, scale] = ToScale(number);
    const int decimals = DecimalsOf(scaled);
    std::string text = engine::ToFixed(scaled, decimals);
    text += ' ';
    if (scale < firstLettered) {
        text += firstNames[scale];
    } else {
        text += ScaleName(scale);
    }
    return text;
}

std::optional<TextKey> TextKeyOf(double number) {
    if (!(number > 0) || !std::isfinite(number)) {
        return std::nullopt;
    }
    // Below 100 K the text is the whole amount, rounded as `GroupedNumber` rounds it.
    if (number < firstScaledAmount) {
        return TextKey{.scale = -1, .decimals = 0, .places = std::round(number)};
    }
    const auto [scaled, scale] = ToScale(number);
    const int decimals = DecimalsOf(scaled);
    // Away from a half of the last place, every correct rounding of the number gives the same
    // digits; within this margin only the digits themselves tell.
    constexpr double margin = 1e-6;
    constexpr double largest = 1e9;
    const double places = scaled * (decimals == 0 ? 1 : 100);
    const double whole = std::floor(places);
    const double aboveHalf = places - whole - 0.5;
    if (!(places < largest) || std::abs(aboveHalf) <= margin) {
        return std::nullopt;
    }
    return TextKey{.scale = scale, .decimals = decimals, .places = whole + (aboveHalf > 0 ? 1 : 0)};
}

ScaledText Split(std::string_view text) {
    const size_t blank = text.find(' ');
    const auto number = engine::ParseDouble(text.substr(0, blank));
    if (!number) {
        throw std::invalid_argument("Not an amount: \"" + std::string(text) + "\"");
    }
    if (blank == std::string_view::npos) {
        return {*number, std::nullopt};
    }
    const std::string_view rest = text.substr(blank + 1);
    return {*number, ScaleIndex(rest.substr(0, rest.find(' '))).value_or(0)};
}

double ParseNumber(std::string_view text) {
    // The lines, goals and gates read their amounts from the title data's texts as each is made,
    // and a reload makes them all again from the same texts: a text read before is not read
    // again. A text that is not an amount throws each time, as it is not kept.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    thread_local std::unordered_map<std::string, double, Hash, std::equal_to<>> read;
    if (const auto found = read.find(text); found != read.end()) {
        return found->second;
    }
    const ScaledText parts = Split(text);
    const int scale = parts.scale.value_or(0);
    const double number =
        scale < ScalesLength ? parts.number * std::pow(1000.0, scale) : parts.number;
    // The title data's amounts are a few hundred texts; any others are not kept for ever.
    constexpr std::size_t mostKept = 4096;
    if (read.size() >= mostKept) {
        read.clear();
    }
    read.emplace(text, number);
    return number;
}

} // namespace game::MoneyFormat
