#pragma once

#include <memory>

namespace game {

namespace MagnorClasses {
struct PlayerSave;
}

/// The save that a new player starts with.
std::shared_ptr<MagnorClasses::PlayerSave> MakeFreshSave();

} // namespace game
