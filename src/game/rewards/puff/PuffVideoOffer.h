#pragma once

#include "engine/DateTime.h"
#include "engine/ui/Window.h"

#include <functional>
#include <utility>
#include <vector>

namespace game {

/// Offers the flying bonus's better drop for a video, or to a holder of the pass for nothing.
class PuffVideoOffer : public ui::Window {
public:
    /// The player and wallet that the offer reports and shows; the live event hands in its own.
    struct Host {
        std::function<int()> level;
        std::function<double()> timePlayed;
        std::function<engine::DateTime()> now;
        /// What the player holds, by the word of a reward kind that names it.
        std::function<std::vector<std::pair<const char*, double>>()> balances;
        /// Whether the main scene's registry counts the offer as its window "Puff Video".
        bool registered = true;
    };
    static Host MainGame();

    explicit PuffVideoOffer(Host host = MainGame());

    void PresentVideoAd(const std::string& rewardType, double quantity);
    void CloseVideoAdConfirm() { SetEnabled(false); }

    /// Raised as the offer opens without the pass: the store prices the promotion and shows it.
    engine::Event PromotionWanted;
    ui::Button& passPromotion = Add<ui::Button>("passPromotion");
    ui::Button& videoAdWatchButton = Add<ui::Button>("videoAdWatchButton");
    ui::Button& passClaimButton = Add<ui::Button>("passClaimButton");

protected:
    void Update() override;

private:
    void ShowOwned(const std::string& rewardType);

    engine::Node& rewardPanel = Add("rewardPanel");
    ui::Text& ownedText = Add<ui::Text>("ownedText");
    ui::Text& descriptionText = Add<ui::Text>("descriptionText");
    Host host;
};

} // namespace game
