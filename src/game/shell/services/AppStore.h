#pragma once

#include "engine/Component.h"
#include "platform/Device.h"

namespace game {

/// Stands in for the app store's update and review flows. It answers a moment after it is asked,
/// as the device says, and its prompts are banners.
class AppStore : public engine::Component {
public:
    /// Takes the name of the error, or nothing.
    using Answer = std::function<void(std::optional<std::string> error)>;

    /// Gives nothing when the game is up to date or the store cannot be reached.
    void GetUpdateInfo(std::function<void(std::optional<platform::UpdateInfo>)> answer);
    void StartUpdate(bool immediate);
    void RequestReview(Answer answer);
    /// Like a real store it bothers a player only once, and does not say whether it did.
    void LaunchReview(Answer answer);

    int reviewCalls = 0;

private:
    void AnswerReviewCall(Answer answer);
};

} // namespace game
