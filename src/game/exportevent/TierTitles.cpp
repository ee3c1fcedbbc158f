/*
 * Turns tier titles and season names from the calendar into text in the player's language. Both
 * functions cut the number out between a known prefix and suffix and hand it to a translated
 * pattern; a title that fits no form comes back unchanged.
 */
#include "game/exportevent/TierTitles.h"

#include "engine/Numbers.h"
#include "platform/Localization.h"

#include <array>

namespace game {
namespace {

/// The number that `text` holds after `prefix` and before `suffix`, and nothing else.
std::optional<int> NumberBetween(std::string_view text, std::string_view prefix,
                                 std::string_view suffix) {
    // The size test turns away a text with nothing in between, such as "st" alone (2 <= 0 + 2),
    // and keeps the unsigned length below from wrapping.
    if (!text.starts_with(prefix) || !text.ends_with(suffix) ||
        text.size() <= prefix.size() + suffix.size()) {
        return std::nullopt;
    }
    return engine::ParseInt(
        text.substr(prefix.size(), text.size() - prefix.size() - suffix.size()));
}

} // namespace

std::string TierTitleText(std::string_view title) {
    for (const std::string_view ending : std::array<std::string_view, 4>{"st", "nd", "rd", "th"}) {
        // "21st" gives 21. Zero or less is no place, so "0th" falls through and is shown as
        // written.
        if (const auto place = NumberBetween(title, "", ending); place && *place > 0) {
            return platform::OrdinalNumber(*place);
        }
    }
    if (const auto share = NumberBetween(title, "Top ", "%")) {
        return platform::Translate("Tier Top Share", {{"share", std::to_string(*share)}});
    }
    if (const auto count = NumberBetween(title, "Top ", "")) {
        return platform::Translate("Tier Top Count", {{"count", std::to_string(*count)}});
    }
    return std::string(title);
}

std::string SeasonNameText(std::string_view name) {
    if (const auto number = NumberBetween(name, "Season ", "")) {
        return platform::Translate("Season Name", {{"number", std::to_string(*number)}});
    }
    return std::string(name);
}

} // namespace game
