#pragma once

#include "engine/Component.h"

namespace game {

/// Starts the ad network, in five attempts at most, and tells the player if it cannot.
class InitializeAdsScript : public engine::Component {
protected:
    void Start() override { Init(); }

private:
    void Init();

    static constexpr int MaxRetries = 3;
    int RetryCounter = 0;
};

} // namespace game
