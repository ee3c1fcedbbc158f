#include "game/event/core/EventLook.h"

#include "game/core/BusinessData.h"
#include "game/production/LineNames.h"
#include "platform/Localization.h"

#include <array>
#include <cctype>

namespace game::EventLook {

std::string_view ResourceName(int building) {
    static constexpr std::array<std::string_view, 3> names{"Candy", "Chocolates", "Shakes"};
    return names.at(static_cast<size_t>(building));
}

std::string ResourceIcon(int building) {
    std::string name(ResourceName(building));
    for (char& letter : name) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return "event/" + name;
}

std::string ResourceTerm(int building) {
    return "Event " + std::string(ResourceName(building));
}

std::string ResourceSprite(int building) {
    return InlineSpriteOf(ResourceName(building));
}

LineRow::Look LineLook(const MagnorClasses::BusinessData& line) {
    return {platform::Translate("Event " + line.Name),
            {ResourceSprite(0), ResourceSprite(1), ResourceSprite(2)}};
}

} // namespace game::EventLook
