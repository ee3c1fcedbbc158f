/*
 * Plays a timed advertisement whenever the shared ad network reports that it is showing, and tells
 * the network how it ended: completed when the bar is full, skipped when the player closes the
 * window.
 */
#include "game/shop/ads/HouseAd.h"

#include "engine/World.h"
#include "platform/AdNetwork.h"

namespace game {
namespace {

constexpr float length = 5;
constexpr int spots = 3;

} // namespace

HouseAd::HouseAd() : Window("shop/HouseAd", ui::Layer::System) {
    auto& network = engine::Shared<platform::AdNetwork>();
    network.ShowingChanged.Subscribe(this, &HouseAd::FollowNetwork);
    AddCloseButton([&network] { network.Finish(platform::AdCompletion::Skipped); });
}

void HouseAd::FollowNetwork() {
    auto& network = engine::Shared<platform::AdNetwork>();
    SetEnabled(network.IsShowing());
    // Runs on both changes, so an ad closed early does not leave its bar running towards a
    // Completed result.
    playing.Kill();
    if (IsEnabled()) {
        SetTrait("spot", engine::RandomRange(0, spots));
        const auto show = [this](double share) { progress.SetValue(static_cast<float>(share)); };
        playing =
            Animate()
                .Append(engine::ValueTo(0, 1, length, show, engine::Ease::Linear))
                .OnComplete([&network] { network.Finish(platform::AdCompletion::Completed); });
    }
}

} // namespace game
