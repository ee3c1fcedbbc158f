/*
 * Checks the player's address and message as they are typed, sends them to the backend function
 * "feedback", and swaps `feedbackPre` for `feedbackPost` once it succeeds. Answers to a mail go
 * through the same `Send` but skip `Validate` and carry no address. A failure is reported and
 * logged, and leaves the form as it was.
 */
#include "game/shell/settings/Feedback.h"

#include "game/backend/PlayFabController.h"
#include "game/shell/UIHandler.h"
#include "platform/Services.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int shortestAddress = 6;
constexpr int shortestMessage = 10;

// Counts characters, not bytes: in UTF-8 every byte after a character's first has the form
// 10xxxxxx. "é" is C3 A9, and only C3 is counted.
auto Characters(const std::string& utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

void ReportFailure(const platform::BackendError& error) {
    PlayFabController::PFC->SendErrorToDiscord(FormatApiError(error), "Feedback");
    PlayFabController::PFC->Log(LogPriority::Critial, error.Report());
}

} // namespace

Feedback::Feedback() : Window("shell/settings/Feedback", ui::Layer::Popup) {
    UIHandler::Register(*this, "Feedback");
    AddCloseButton([this] { CloseFeedback(); });
    emailInput.Edited.Subscribe(this, &Feedback::Validate);
    messageInput.Edited.Subscribe(this, &Feedback::Validate);
    submitButton.Clicked.Subscribe(this, &Feedback::SubmitFeedback);
    feedbackPost.SetActive(false);
    // No edit has happened yet, so the button's first state has to be set by hand.
    Validate();
}

void Feedback::OpenFeedback() {
    SetEnabled(true);
    PlayFabController::PFC->WindowOpenedEvent("Feedback");
}

void Feedback::Validate() {
    const std::string& address = emailInput.GetText();
    const size_t at = address.find('@');
    submitButton.SetInteractable(at != std::string::npos && at > 0 &&
                                 Characters(address) >= shortestAddress &&
                                 Characters(messageInput.GetText()) >= shortestMessage);
}

void Feedback::SubmitFeedback() {
    Send(fmt::format("{}\nEmail:{}\nVersion:{}\nMessage: {}", PlayFabController::PFC->playFabID,
                     emailInput.GetText(), platform::AppVersion(), messageInput.GetText()));
}

void Feedback::SubmitFeedbackFromMail(const std::string& msg) {
    Send(fmt::format("{}\nVersion:{}\nMessage: {}", PlayFabController::PFC->playFabID,
                     platform::AppVersion(), msg));
}

void Feedback::Send(const std::string& message) {
    PlayFabController::PFC->CallFunction(
        this, "feedback", {{"msg", message}},
        [this](const platform::FunctionResult& answer) {
            // The call itself can go through while the function refuses. That case is wrapped as a
            // `BackendError`, so both kinds of failure end in `ReportFailure`.
            if (answer.Succeeded()) {
                OnSuccess();
            } else {
                ReportFailure(
                    {.endpoint = "feedback", .code = "Refused", .message = answer.Message()});
            }
        },
        ReportFailure);
}

void Feedback::OnSuccess() {
    feedbackPre.SetActive(false);
    feedbackPost.SetActive(true);
}

} // namespace game
