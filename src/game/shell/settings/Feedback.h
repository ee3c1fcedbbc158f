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

private:
    void Validate();
    void OnSuccess();

    engine::Node& feedbackPre = Add("feedbackPre");
    ui::Input& emailInput = feedbackPre.Add<ui::Input>("emailInput");
    ui::Input& messageInput = feedbackPre.Add<ui::Input>("messageInput");
    ui::Button& submitButton = feedbackPre.Add<ui::Button>("submitButton");
    ui::Widget& feedbackPost = Add<ui::Widget>("feedbackPost");
};

} // namespace game
