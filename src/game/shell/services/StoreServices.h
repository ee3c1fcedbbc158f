#pragma once

#include "engine/Component.h"

namespace game {

/// Starts the store's update flow when there is a newer version; at once if it is urgent or old.
class InAppUpdate : public engine::Component {
protected:
    void Start() override;
};

/// Asks for a review, once per run of the program, when the player is well into level 7 or later.
class RatingsPrompt : public engine::Component {
protected:
    void Update() override;

private:
    void RequestReviewInfo();
    void LaunchReview();

    bool reviewRequested = false;
};

/// Starts the analytics service.
class InitializeUGS : public engine::Component {
public:
    std::string environment = "production";

protected:
    void Start() override;
};

} // namespace game
