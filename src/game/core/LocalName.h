#pragma once

#include <string>
#include <string_view>

namespace game {

/// The player's words for a name that the catalog, the registry or a table keeps in English: the
/// term of that name. The stored name stays what the logic and the backend compare; an empty one
/// stays empty.
std::string LocalName(std::string_view name);
/// A text that the backend sends, such as news: its term where the table has one, else as sent.
std::string LocalText(std::string_view text);

} // namespace game
