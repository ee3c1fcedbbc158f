#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// Covers the game for as long as the last save could not be written: the main game's
/// `GameHandler::connectionError`, or the live event's, handed in.
class ConnectionOverlay : public ui::Window {
public:
    using Trouble = std::function<bool()>;
    static Trouble MainGame();

    explicit ConnectionOverlay(Trouble inTrouble = MainGame());

protected:
    void Update() override;

private:
    void ConnectionIssuesHandler();

    ui::Text& errorText = Add<ui::Text>("errorText");
    ui::Button& quitButton = Add<ui::Button>("quitButton");
    Trouble inTrouble;
    float disconnectTimer = 0;
};

} // namespace game
