/*
 * Asks for a display name and lets the backend decide on it. Validate keeps the submit button off
 * while the input is too short, NameChangeSubmit sends the name, and the answer ends either in
 * NameChanged or in another try. Open sets whether a name is required, and in that case the close
 * button also raises LeftWithoutName.
 */
#include "game/social/NameChange.h"

#include "game/backend/PlayFabController.h"
#include "game/shell/UIHandler.h"
#include "platform/Localization.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::ptrdiff_t shortestTyped = 4;

// Skips UTF-8 continuation bytes (10xxxxxx), so "Zoë1" counts as 4 characters although it has 5
// bytes.
auto Characters(const std::string& utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace

NameChange::NameChange() : Window("social/NameChange", ui::Layer::Popup) {
    UIHandler::Register(*this, "Name Change");
    AddCloseButton([this] {
        CloseNameChange();
        if (forced) {
            LeftWithoutName.Raise();
        }
    });
    nameInput.Edited.Subscribe(this, &NameChange::Validate);
    submitButton.Clicked.Subscribe(this, &NameChange::NameChangeSubmit);
    takenText.SetActive(false);
    Validate();
}

void NameChange::Open(bool isForced) {
    forced = isForced;
    SetTrait("forced", forced);
    SetEnabled(true);
}

void NameChange::Validate() {
    submitButton.SetInteractable(Characters(nameInput.GetText()) >= shortestTyped);
}

void NameChange::NameChangeSubmit() {
    const std::string typed = nameInput.GetText();
    // Off while the request is out, so a second click cannot send the name again.
    submitButton.SetInteractable(false);
    platform::Backend().Call(
        this, "UpdateDisplayName", {{"displayName", typed}},
        [this](const engine::Json& answer) {
            const std::string name = answer.value("displayName", "");
            // Stored before NameChanged is raised, because Leaderboard reads the name from here
            // when it reopens.
            PlayFabController::PFC->displayName = name;
            takenText.SetActive(false);
            forced = false;
            CloseNameChange();
            NameChanged.Raise(name);
        },
        [this, typed](const platform::BackendError& error) {
            PlayFabController::PFC->Log(
                LogPriority::Critial,
                fmt::format("Error submitting name change. httpcode: {} details: {} error: {}",
                            error.status, error.DetailsText(), error.code));
            if (error.code == "ProfaneDisplayName" || error.code == "NameNotAvailable") {
                std::string text = error.code == "ProfaneDisplayName"
                                       ? platform::Translate("SocialNameNaughty")
                                       : platform::Translate("SocialNameTaken", {{"name", typed}});
                // A literal text keeps no line breaks.
                std::ranges::replace(text, '\n', ' ');
                takenText.SetLiteral(text);
                takenText.SetActive(true);
                // Emptied after a refusal, so Validate keeps the button off until a new name is
                // typed. After another error the input stays and can be sent again.
                nameInput.SetText("");
            }
            Validate();
        });
}

} // namespace game
