#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// The message that the support team can leave in the player data "Mail": shown once a load of
/// the main scene, on the main screen, with a way to answer it. The client never writes the
/// document back; the server retires it once it has been read or answered.
class PlayerMail : public ui::Window {
public:
    PlayerMail();

    void OnReplyClick();
    void CloseMainDialogue();
    void CloseReplyDialogue();
    void OnReplySend();

    /// The client's copy of "Mail".
    std::map<std::string, std::string> playerMail;
    bool mailReady = false;

protected:
    void Start() override;
    void Update() override;

private:
    ui::Text& bodyText = Add<ui::Text>("bodyText");
    ui::Button& replyOpenButton = Add<ui::Button>("replyOpenButton");
    ui::Window& replyPlayerMailDialogue;
    ui::Input& replyInput;
    ui::Button& replyButton;
};

} // namespace game
