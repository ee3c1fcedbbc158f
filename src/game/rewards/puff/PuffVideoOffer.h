#pragma once

#include "engine/ui/Window.h"

namespace game {

/// Offers the flying bonus's better drop for a video, or to a holder of the pass for nothing.
class PuffVideoOffer : public ui::Window {
public:
    PuffVideoOffer();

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
};

} // namespace game
