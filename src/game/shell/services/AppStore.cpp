/*
 * Answers update and review requests from the state of `platform::ThisDevice()`, always through a
 * delayed callback and never within the call itself. Both review methods end in
 * `AnswerReviewCall`, so they count and fail alike.
 */
#include "game/shell/services/AppStore.h"

#include "game/shell/services/DeviceBanner.h"
#include "game/shell/settings/Feedback.h"
#include "platform/Localization.h"
#include "platform/Services.h"

namespace game {
namespace {

constexpr double answerDelay = 0.2;

} // namespace

void AppStore::GetUpdateInfo(std::function<void(std::optional<platform::UpdateInfo>)> answer) {
    // The device is read when the delay ends, so a change made in the meantime still counts.
    After(answerDelay, [answer = std::move(answer)] {
        const platform::Device& device = platform::ThisDevice();
        answer(device.storeFails ? std::nullopt : device.update);
    });
}

void AppStore::StartUpdate(bool immediate) {
    engine::Find<DeviceBanner>()->Post(
        {platform::Translate("Update title"),
         platform::Translate(immediate ? "Update now" : "Update later")});
}

void AppStore::RequestReview(Answer answer) {
    AnswerReviewCall(std::move(answer));
}

void AppStore::LaunchReview(Answer answer) {
    platform::Device& device = platform::ThisDevice();
    // The mark is set as the offer is posted, whether or not the player opens it. While the store
    // fails it stays unset, so a later call can still make the offer.
    if (!device.storeFails && !device.Preference("reviewOffered")) {
        device.SetPreference("reviewOffered", "true");
        engine::Find<DeviceBanner>()->Post({platform::Translate("Review title"),
                                            platform::Translate("Review text"),
                                            [] { engine::Find<Feedback>()->OpenFeedback(); }});
    }
    AnswerReviewCall(std::move(answer));
}

void AppStore::AnswerReviewCall(Answer answer) {
    ++reviewCalls;
    After(answerDelay, [answer = std::move(answer)] {
        answer(platform::ThisDevice().storeFails ? std::optional<std::string>("StoreNotFound")
                                                 : std::nullopt);
    });
}

} // namespace game
