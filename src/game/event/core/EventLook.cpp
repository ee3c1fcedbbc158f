#include "game/event/core/EventLook.h"

#include "engine/World.h"
#include "game/core/BusinessData.h"
#include "game/production/LineNames.h"
#include "platform/Localization.h"

#include <array>
#include <cctype>
#include <optional>

namespace game::EventLook {
namespace {

/// The resources' tags as found in the registry, which does not change once read: the top bar
/// writes a resource's tag at every change of its whole amount, about once a frame.
struct ResourceSprites {
    std::array<std::optional<std::string>, 3> tags;
};

} // namespace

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
    auto& tag = engine::Shared<ResourceSprites>().tags.at(static_cast<size_t>(building));
    if (!tag) {
        tag = InlineSpriteOf(ResourceName(building));
    }
    return *tag;
}

LineRow::Look LineLook(const MagnorClasses::BusinessData& line) {
    return {platform::Translate("Event " + line.Name),
            {ResourceSprite(0), ResourceSprite(1), ResourceSprite(2)}};
}

} // namespace game::EventLook
