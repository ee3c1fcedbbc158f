#pragma once

#include "engine/ui/Window.h"
#include "game/core/BusinessState.h"

#include <array>

namespace game {

class Business;
struct TrackKind;
class UpgradeTrack;

/// The window in which a line's speed and power tiers are bought with cards and cash.
class InfoProduction : public ui::Window {
public:
    InfoProduction();

    void OpenInfoProduction();
    void LoadAndUpdate(Business& line);
    void CloseInfoProduction();
    engine::Event InfoWindowClosed;

    /// Empty until a line has been shown.
    engine::Handle<MagnorClasses::BusinessState> currentBusinessState;
    /// Points at the speed upgrade while it is active.
    ui::Image& FTUEArrow = Add<ui::Image>("FTUEArrow", "icons/pointer");

    /// The whole multiplier that a track gives the line at a tier, other bonuses included.
    static double Multiplier(const Business& line, const TrackKind& kind, int tier);

protected:
    void Start() override;

private:
    void Reload();
    void SetCurrentStats();
    void DisableButtons();
    void OnPurchase(UpgradeTrack& track);

    ui::Image& lineIcon = Add<ui::Image>("lineIcon");
    ui::Text& nameText = Add<ui::Text>("nameText");
    ui::Text& bodyText = Add<ui::Text>("bodyText");
    ui::Text& producingText = Add<ui::Text>("producingText");
    ui::Text& statsText = Add<ui::Text>("statsText");
    std::array<UpgradeTrack*, 2> tracks;

    engine::Handle<Business> currentBusiness;
    /// A purchase has not yet been followed by an inventory read.
    bool upgradeActive = false;
};

} // namespace game
