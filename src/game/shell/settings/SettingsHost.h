#pragma once

#include <functional>
#include <string>

namespace game {

namespace MagnorClasses {
struct PlayerSave;
}

/// Where the settings window, the sound and the language window keep the player's choices and how
/// they save them. In the main game that is the scene root's save; the live event, whose scene has
/// no main root, hands in the gateway's copy of the same save.
struct SettingsHost {
    std::function<MagnorClasses::PlayerSave&()> save;
    /// Also records a volume elsewhere; the event keeps it in its own save too.
    std::function<void(const std::string& key, const std::string& value)> mirror;
    /// Writes the save at once after a switch; the main game leaves that to its save loops.
    std::function<void()> saveNow;
    /// Writes the save and starts the game afresh, so that every text is made in a new language.
    std::function<void()> saveAndReload;
    /// Whether that write failed.
    std::function<bool()> connectionError;
    /// The settings do not open over a level-complete window.
    std::function<bool()> levelCompleteShowing;

    static SettingsHost MainGame();
};

} // namespace game
