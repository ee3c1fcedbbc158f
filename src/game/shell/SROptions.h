#pragma once

#include "engine/ui/Window.h"

#include <span>

namespace game {

/// The debug panel, for testing and support. It changes the player's state directly.
class SROptions : public ui::Window {
public:
    struct Entry {
        const char* category;
        const char* label;
        void (*run)();
    };
    /// The main game's entries, with its level choice; the live event's scene hands in its own.
    static std::span<const Entry> MainGame();

    explicit SROptions(std::span<const Entry> entries = MainGame(), bool selectsLevel = true);

    /// The panel and the floating button that opens it, on a debug device only.
    static void AddWithButton(engine::Node& root, std::span<const Entry> entries = MainGame(),
                              bool selectsLevel = true);
};

} // namespace game
