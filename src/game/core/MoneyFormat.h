#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Amounts as texts with a scale name (K, M, B, T, AA to ZZ, AAA to ZZZ and so on), and back.
namespace game::MoneyFormat {

/// How many scales the amount texts use: none, then "K" to "ZZZZ".
inline constexpr int ScalesLength = 83;
/// The last scale that has a name, "ZZZZZ".
inline constexpr int lastScale = 108;

/// The name of 1000 to the power `index`; empty for 0 and where there is none.
std::string ScaleName(int index);
/// The power of 1000 that the name stands for.
std::optional<int> ScaleIndex(std::string_view name);
/// The power of ten of a name from "hundred" (0) up to "CCCC".
std::optional<int> ScalesReverse(std::string_view name);

/// The two words of an amount text. An unknown scale name is scale 0.
struct ScaledText {
    double number = 0;
    std::optional<int> scale;
};
/// Throws std::invalid_argument when the text does not begin with a number.
ScaledText Split(std::string_view text);

/// The game's standard amount text: "12,346", "100 K", "1.50 M". A whole amount below 100 K is
/// grouped the player's way: "12.346" in German.
std::string FormatNumber(double number);
/// The same, grouped with commas in every language, for what the backend records.
std::string FormatRecordedNumber(double number);
/// What the text of `FormatNumber` is made from: two amounts with equal keys have the same text.
/// Amounts change several times a second and their texts far less often, so a text can be kept
/// while its key stands.
struct TextKey {
    /// -1 for a whole amount below 100 K.
    int scale = 0;
    int decimals = 0;
    /// The amount in the unit of its last shown place.
    double places = 0;
    bool operator==(const TextKey&) const = default;
};
/// None for an amount whose text is not told apart by a key: one that is not above zero or not
/// finite, and one that lies so near a half of its last place that only its digits tell.
std::optional<TextKey> TextKeyOf(double number);
/// Reads "42" or "1.50 M"; an unknown scale name is ignored. Throws as `Split` does.
double ParseNumber(std::string_view text);

} // namespace game::MoneyFormat
