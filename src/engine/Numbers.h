#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Rounding, conversions and number texts that do not depend on the process's locale.
namespace engine {

/// How the game's logic rounds.
double RoundHalfEven(double value);

/// Cut the fraction off and saturate at the type's limits; NaN gives 0.
int ToInt(double value);
std::int64_t ToInt64(double value);
inline int RoundToInt(double value) {
    return ToInt(RoundHalfEven(value));
}

/// The shortest text that reads back as the same number: "0.1", "1500", "1E+21", "Infinity".
std::string ToText(double value);
std::string ToText(float value);
/// Exactly `decimals` decimals, halves rounded away from zero: "2.50".
std::string ToFixed(double value, int decimals);
/// As ToFixed without trailing zeros: "2.5".
std::string ToTrimmed(double value, int maxDecimals);
/// As ToFixed with thousands separators: "1,234.50".
std::string ToGrouped(double value, int decimals = 0);

/// The whole text, apart from blanks around it, must be the number.
std::optional<double> ParseDouble(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

} // namespace engine
