#pragma once

#include "engine/Component.h"

namespace game {

/// Tells the app-events service when the game comes to the front and when the tutorial is over.
class FacebookHandler : public engine::Component {
protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnLevelUp();
};

} // namespace game
