#pragma once

#include "engine/ui/Widgets.h"
#include "game/core/BusinessState.h"

#include <array>

namespace game {

/// One of a line's two upgrade tracks.
struct TrackKind {
    /// "Speed" or "Power", as in the card ids.
    std::string_view name;
    int MagnorClasses::BusinessState::*tier;
    /// In the sheet "line-tiers".
    std::string_view sprite;
    std::string_view badge;
    std::string_view maxText;
    const std::string& (*title)();
    const std::string& (*description)();
};

/// Speed, then power.
extern const std::array<TrackKind, 2> trackKinds;

/// Where a line stands on one track, and what its next tier costs.
struct TrackStanding {
    TrackStanding(const TrackKind& kind, const MagnorClasses::BusinessState& line);
    /// The same in another economy: its cards, price lists by tier, the player level that opens
    /// the track, the ids already looked at, and the id of this track among them.
    TrackStanding(const TrackKind& kind, const MagnorClasses::BusinessState& line, int cards,
                  const std::vector<int>& breaks, const std::vector<int>& costs, int unlockLevel,
                  const std::vector<std::string>& seen, std::string seenKey);

    bool IsMaxed() const;
    bool HasCards() const { return !IsMaxed() && cards >= cardsNeeded; }
    /// The player holds cards of the track and has not looked at it since the first one came.
    bool IsNew() const { return isNew; }

    int tier;
    int cards;
    int cardsNeeded;
    int cashCost;
    int unlockLevel;
    /// Its entry in the save's `IsNewUpgrade`.
    std::string seenKey;

private:
    bool isNew = false;
};

/// The panel of one track in the tier window.
class UpgradeTrack : public engine::Node {
public:
    explicit UpgradeTrack(const TrackKind& kind);

    /// `now` and `next` are the line's whole multiplier before and after the next tier.
    void Show(const TrackStanding& standing, double now, double next, bool mayBuy);
    /// The same for a player of `playerLevel` who holds `cash`.
    void Show(const TrackStanding& standing, double now, double next, bool mayBuy, int playerLevel,
              double cash);

    const TrackKind& kind;
    ui::Image& icon = Add<ui::Image>("icon");
    ui::Text& newBanner = Add<ui::Text>("newBanner");
    ui::Button& upgradeButton = Add<ui::Button>("upgradeButton");

private:
    ui::Text& descriptionText = Add<ui::Text>("descriptionText");
    ui::Text& levelText = Add<ui::Text>("levelText");
    ui::Text& multiplierText = Add<ui::Text>("multiplierText");
    ui::Text& hintText = Add<ui::Text>("hintText");
    ui::Image& checkMark = Add<ui::Image>("checkMark", "icons/check");
    ui::Slider& cardsBar = Add<ui::Slider>("cardsBar");
    ui::Text& cardsText = cardsBar.Add<ui::Text>("cardsText");
};

} // namespace game
