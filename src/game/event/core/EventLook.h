#pragma once

#include "game/production/LineRow.h"

/// The names and pictures of the candy business: its lines, resources and buildings.
namespace game::EventLook {

/// The event's resources are "Candy", "Chocolates" and "Shakes".
std::string_view ResourceName(int building);
/// Its picture and its term.
std::string ResourceIcon(int building);
std::string ResourceTerm(int building);
/// The rich-text tag of a building's resource.
std::string ResourceSprite(int building);
LineRow::Look LineLook(const MagnorClasses::BusinessData& line);

} // namespace game::EventLook
