/*
 * Turns stored English names and backend texts into the player's words; only LocalText first
 * checks that a term exists.
 */
#include "game/core/LocalName.h"

#include "platform/Localization.h"

namespace game {

std::string LocalName(std::string_view name) {
    return name.empty() ? std::string() : platform::Translate(name);
}

std::string LocalText(std::string_view text) {
    return platform::HasTerm(text) ? platform::Translate(text) : std::string(text);
}

} // namespace game
