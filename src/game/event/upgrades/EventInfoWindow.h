#pragma once

#include "engine/ui/Window.h"
#include "game/core/BusinessState.h"

#include <array>

namespace game {

class EventBusiness;
class UpgradeTrack;
struct TrackKind;
struct TrackStanding;

/// The window of one of the event's lines, in which its speed and power tiers are bought with the
/// event's production cards and cash. The main game's tracks and fanfare, on the event's save,
/// wallet and tables; the purchase is made on the client.
class EventInfoWindow : public ui::Window {
public:
    EventInfoWindow();

    void OpenInfoProduction();
    void LoadAndUpdate(EventBusiness& line);
    /// Harmless while no line has been shown.
    void Reload();
    void CloseInfoProduction();
    void OnSpeedPurchase();
    void OnPowerPurchase();
    engine::Event InfoWindowClosed;

    /// What the window shows of a track: the line's factor at a tier, with the event's building
    /// and global cards and, for power, the boost.
    static double Multiplier(const EventBusiness& line, const TrackKind& kind, int tier);
    /// Where the line stands on a track, in the event's economy.
    static TrackStanding Standing(const EventBusiness& line, const TrackKind& kind);

    /// The line's production card of a track: "R2P3Power".
    static std::string CardKey(const MagnorClasses::BusinessState& line, const TrackKind& kind);

protected:
    void Start() override;

private:
    void SetCurrentStats();
    void OnPurchase(size_t track);

    ui::Image& lineIcon = Add<ui::Image>("lineIcon");
    ui::Text& nameText = Add<ui::Text>("nameText");
    ui::Text& bodyText = Add<ui::Text>("bodyText");
    ui::Text& producingText = Add<ui::Text>("producingText");
    ui::Text& statsText = Add<ui::Text>("statsText");
    ui::Image& tutorialArrow = Add<ui::Image>("FTUEArrow", "icons/pointer");
    std::array<UpgradeTrack*, 2> tracks;

    engine::Handle<EventBusiness> currentLine;
};

/// The hints of the event's lines: each line's info button opens the window, turns green when a
/// tier can be bought with the cards held, and carries a banner while a card is new.
class EventLineHints : public engine::Component {
protected:
    void Start() override;

private:
    void Scan();
};

} // namespace game
