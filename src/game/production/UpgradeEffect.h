#pragma once

#include "engine/ui/Window.h"

namespace game {

struct TrackKind;

/// The full-screen fanfare of a new tier: its card drops in and the multiplier counts up. The
/// first tap skips the count and the second offers the close button at once.
class UpgradeEffect : public ui::Window {
public:
    /// `showTopBar` hides the scene's top bar while the fanfare plays, and shows it again.
    explicit UpgradeEffect(std::function<void(bool)> showTopBar = {});

    void Run(const TrackKind& kind, const std::string& lineName, double from, double to);
    /// For a line that another scene names and pictures.
    void Run(const TrackKind& kind, const std::string& picture, const std::string& shownName,
             double from, double to);
    void CloseUpgradeEffect();

private:
    void OnUpgradeJump();
    void ShowAmount(double amount);
    void OfferClose(bool offered);

    ui::Button& jumpButton = Add<ui::Button>("jumpButton");
    ui::Image& card = Add<ui::Image>("card");
    ui::Text& titleText = Add<ui::Text>("titleText");
    ui::Text& blurbText = Add<ui::Text>("blurbText");
    ui::Text& amountText = Add<ui::Text>("amountText");
    ui::Particles& sparkles = Add<ui::Particles>("sparkles");
    ui::Button& closeButton = AddCloseButton([this] { CloseUpgradeEffect(); });

    std::function<void(bool)> showTopBar;
    engine::Tween amountSequence;
    std::string_view sprite;
    double postUpgradeAmount = 0;
    int jumps = 0;
};

} // namespace game
