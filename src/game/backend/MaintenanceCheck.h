#pragma once

#include "engine/Component.h"

namespace game {

/// Sends the game back to the loading scene when maintenance begins.
class MaintenanceCheck : public engine::Component {
public:
    /// Reloads the game if the backend's maintenance flag reads `wanted`. A failed read is ignored.
    static void ReloadWhen(engine::Owner owner, bool wanted);

protected:
    void Start() override;
};

} // namespace game
