#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// The form in which the player writes to the game's support.
class Feedback : public ui::Window {
public:
    Feedback();

    void OpenFeedback();
    void CloseFeedback() { SetEnabled(false); }
    void SubmitFeedback();
    /// Sends the player's answer to a mail.
    void SubmitFeedbackFromMail(const std::string& msg);

private:
    void Validate();
    void Send(const std::string& message);
    void OnSuccess();

    engine::Node& feedbackPre = Add("feedbackPre");
    ui::Input& emailInput = feedbackPre.Add<ui::Input>("emailInput");
    ui::Input& messageInput = feedbackPre.Add<ui::Input>("messageInput");
    ui::Button& submitButton = feedbackPre.Add<ui::Button>("submitButton");
    ui::Widget& feedbackPost = Add<ui::Widget>("feedbackPost");
};

} // namespace game
