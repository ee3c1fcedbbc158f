#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// Covers the game for as long as `GameHandler::connectionError` is set.
class ConnectionOverlay : public ui::Window {
public:
    ConnectionOverlay();

protected:
    void Update() override;

private:
    void ConnectionIssuesHandler();

    ui::Text& errorText = Add<ui::Text>("errorText");
    ui::Button& quitButton = Add<ui::Button>("quitButton");
    float disconnectTimer = 0;
};

} // namespace game
