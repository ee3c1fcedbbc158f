/*
 * Shows a stored message once and passes the player's answer on as feedback. Start copies the
 * loaded document into playerMail and decides from its entries whether there is something to show;
 * Update then waits for the main screen before it opens the window. Closing the message or sending
 * a reply marks only that local copy.
 */
#include "game/social/PlayerMail.h"

#include "game/backend/Documents.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/UIHandler.h"
#include "game/shell/settings/Feedback.h"

namespace game {
namespace {

const SaveDocument<std::map<std::string, std::string>> mailDocument("Mail");
constexpr std::size_t shortestReply = 3;

/// In UTF-16 units, as the reply's rule counts them.
std::size_t Utf16Length(const std::string& utf8) {
    std::size_t units = 0;
    for (const unsigned char byte : utf8) {
        // Continuation bytes count nothing and the lead byte of a four-byte character counts two,
        // as a surrogate pair does. "é" gives 1 and an emoji such as U+1F600 gives 2, so that
        // emoji and one letter reach shortestReply.
        units += (byte & 0xC0) == 0x80 ? 0 : (byte >= 0xF0 ? 2 : 1);
    }
    return units;
}

} // namespace

PlayerMail::PlayerMail()
    : Window("social/PlayerMail", ui::Layer::Popup),
      replyPlayerMailDialogue(Add<ui::Window>("MailReply", "social/MailReply", ui::Layer::Popup)),
      replyInput(replyPlayerMailDialogue.Add<ui::Input>("replyInput")),
      replyButton(replyPlayerMailDialogue.Add<ui::Button>("replyButton")) {
    AddCloseButton([this] { CloseMainDialogue(); });
    replyPlayerMailDialogue.AddCloseButton([this] { CloseReplyDialogue(); });
    replyOpenButton.Clicked.Subscribe(this, &PlayerMail::OnReplyClick);
    replyButton.Clicked.Subscribe(this, &PlayerMail::OnReplySend);
    replyInput.Edited.Subscribe(this, [this] {
        replyButton.SetInteractable(Utf16Length(replyInput.GetText()) >= shortestReply);
    });
    replyButton.SetInteractable(false);
    replyPlayerMailDialogue.SetEnabled(false);
}

void PlayerMail::Start() {
    if (const auto* mail = mailDocument.Loaded()) {
        playerMail = *mail;
    }
    if (const auto body = playerMail.find("Body"); body != playerMail.end()) {
        bodyText.SetLiteral(body->second);
    }
    const auto read = playerMail.find("Read");
    // Without a "Read" entry nothing is shown. The search accepts "false" anywhere in the value.
    mailReady = read != playerMail.end() && read->second.find("false") != std::string::npos;
}

void PlayerMail::Update() {
    if (mailReady && UIHandler::UIH->CurrentOpenWindow == "Main") {
        SetEnabled(true);
        AudioPlayer::menuOpenFX();
        // Cleared at the first showing; otherwise the next update would reopen a window that the
        // player had closed.
        mailReady = false;
    }
}

void PlayerMail::OnReplyClick() {
    replyPlayerMailDialogue.SetEnabled(true);
}

void PlayerMail::CloseMainDialogue() {
    SetEnabled(false);
    playerMail["Read"] = "true";
}

void PlayerMail::CloseReplyDialogue() {
    replyPlayerMailDialogue.SetEnabled(false);
}

void PlayerMail::OnReplySend() {
    CloseMainDialogue();
    CloseReplyDialogue();
    engine::Find<Feedback>()->SubmitFeedbackFromMail(replyInput.GetText());
    playerMail["Replied"] = "true";
}

} // namespace game
