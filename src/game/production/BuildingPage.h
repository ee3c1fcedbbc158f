#pragma once

#include "engine/ui/Window.h"

namespace game {

struct Building;

/// One building's page: its lines, or the way to its unlock.
class BuildingPage : public ui::Window {
public:
    explicit BuildingPage(const Building& building);

    bool IsUnlocked() const;
    /// The level, the resource of the building before it and a fresh wallet are all there.
    bool CanUnlock() const;
    /// The player has the level and the resource.
    bool IsUnlockDue() const;
    /// Takes the price; call it only when `CanUnlock`.
    void Unlock();
    void Refresh();
    /// The rows of the lines on the page are made as it is first enabled, and a line's that
    /// comes to it after that as it comes: before, nothing shows or taps them.
    bool HasShownRows() const { return rowsMade || IsEnabled(); }

    ui::Canvas& unlockedCanvas = Add<ui::Canvas>("unlocked");
    /// The parent of the lines that are locked or unlocked.
    ui::ScrollView& lines = unlockedCanvas.Add<ui::ScrollView>("lines");
    engine::Node& lockedGroup = Add("locked");
    ui::Button& unlockButton = lockedGroup.Add<ui::Button>("unlockButton");

private:
    bool HasLevel() const;
    double Saved() const;
    double Goal() const;

    const Building& building;
    bool rowsMade = false;
    ui::Slider& progress = lockedGroup.Add<ui::Slider>("progress");
    ui::Text& progressText = progress.Add<ui::Text>("progressText");
    ui::Text& descriptionText = lockedGroup.Add<ui::Text>("descriptionText");
};

} // namespace game
