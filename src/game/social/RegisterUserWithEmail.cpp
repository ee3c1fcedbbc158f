/*
 * Covers two separate paths: adding an email login to the current account, and linking this device
 * to another account by logging in to it. Registration ends by reopening the window in its
 * registered state. Linking takes two requests in a row, with writes held from before the first; a
 * failure of either goes through StopLinking, which releases them, while success leads to a window
 * that offers to quit. Validate derives the state of the three submit buttons from the inputs
 * after each edit.
 */
#include "game/social/RegisterUserWithEmail.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "platform/Device.h"
#include "platform/Localization.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

namespace game {
namespace {

using engine::Json;

constexpr std::ptrdiff_t shortestUsername = 4;
constexpr std::ptrdiff_t shortestPassword = 6;
constexpr std::ptrdiff_t shortestLoginEmail = 4;
constexpr std::size_t registeredName = 3;

// Counts UTF-8 characters by leaving out continuation bytes, so "Zoé" is 3 and not 4.
std::ptrdiff_t Characters(const std::string& utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

// Only a rough check: "a@" passes and "@a" does not. The backend judges the rest and may still
// answer "InvalidEmailAddress".
bool HasAtAfterFirst(const std::string& email) {
    const std::size_t at = email.find('@');
    return at != std::string::npos && at > 0;
}

/// The register window's message for each refusal; others leave the message as it was.
const char* RegisterErrorTerm(const std::string& code) {
    // A code that is not listed gives null, which callers must test before translating.
    static const std::map<std::string, const char*, std::less<>> terms{
        {"AccountAlreadyLinked", "EmailAccountAlreadyRegistered"},
        {"EmailAddressNotAvailable", "EmailAlreadyUsed"},
        {"InvalidEmailAddress", "EmailInvalid"},
        {"InvalidPassword", "EmailPasswordInvalid"},
        {"InvalidUsername", "EmailUsernameInvalid"},
        {"UsernameNotAvailable", "EmailUsernameTaken"}};
    const auto found = terms.find(code);
    return found == terms.end() ? nullptr : found->second;
}

void Log(LogPriority priority, const std::string& line) {
    PlayFabController::PFC->Log(priority, line);
}

} // namespace

// The login and done windows belong to the caller and must outlive this object, which keeps
// references to them. Members are initialised in the order of their declaration, whatever the
// order here, so each group has to be declared before the controls that are added to it.
RegisterUserWithEmail::RegisterUserWithEmail(ui::Window& login, ui::Window& done)
    : Window("social/Register", ui::Layer::Popup), loginWindow(login),
      loginGroup(login.Add("loginGroup")), loginEmail(loginGroup.Add<ui::Input>("loginEmail")),
      loginPassword(loginGroup.Add<ui::Input>("loginPassword")),
      loginButton(loginGroup.Add<ui::Button>("loginButton")),
      forgotButton(loginGroup.Add<ui::Button>("forgotButton")),
      forgotGroup(login.Add("forgotGroup")), forgotEmail(forgotGroup.Add<ui::Input>("forgotEmail")),
      sendButton(forgotGroup.Add<ui::Button>("sendButton")),
      loginMessage(login.Add<ui::Text>("loginMessage")), linkDone(done) {
    AddCloseButton([this] { CloseRegister(); });
    loginWindow.AddCloseButton([this] { CloseLogin(); });
    linkDone.Add<ui::Button>("quitButton").Clicked.Subscribe(this, [] {
        platform::ThisDevice().Quit();
    });
    registerButton.Clicked.Subscribe(this, &RegisterUserWithEmail::RegisterWithEmail);
    loginButton.Clicked.Subscribe(this, &RegisterUserWithEmail::LoginWithEmail);
    forgotButton.Clicked.Subscribe(this, &RegisterUserWithEmail::OnForgot);
    sendButton.Clicked.Subscribe(this, &RegisterUserWithEmail::OnResetPassword);
    for (ui::Input* input :
         {&emailInput, &usernameInput, &passwordInput, &loginEmail, &loginPassword, &forgotEmail}) {
        input->Edited.Subscribe(this, &RegisterUserWithEmail::Validate);
    }
    registerMessage.SetActive(false);
    loginMessage.SetActive(false);
    forgotGroup.SetActive(false);
    loginWindow.SetEnabled(false);
    linkDone.SetEnabled(false);
    // Gives the buttons their first state; without it they would ignore the length rules until the
    // first edit.
    Validate();
}

void RegisterUserWithEmail::Start() {
    usernameInput.SetText(PlayFabController::PFC->displayName);
    platform::Backend().Call(this, "GetEmailLogin", Json::object(),
                             [this](const Json& answer) {
                                 PlayFabController& gateway = *PlayFabController::PFC;
                                 gateway.username = answer.value("username", "");
                                 gateway.email = answer.value("email", "");
                                 // The old value is kept in the test so that a late answer cannot
                                 // undo a registration completed in the meantime. A name must be
                                 // longer than registeredName: "Anna" counts as registered, an
                                 // empty one does not.
                                 playerRegistered =
                                     playerRegistered || gateway.username.size() > registeredName;
                             },
                             {});
}

void RegisterUserWithEmail::Validate() {
    registerButton.SetInteractable(HasAtAfterFirst(emailInput.GetText()) &&
                                   Characters(usernameInput.GetText()) >= shortestUsername &&
                                   Characters(passwordInput.GetText()) >= shortestPassword);
    sendButton.SetInteractable(HasAtAfterFirst(forgotEmail.GetText()));
    // The login address is checked by length alone, so "anna" passes without an @, whereas
    // registering and resetting ask for one.
    loginButton.SetInteractable(Characters(loginEmail.GetText()) >= shortestLoginEmail &&
                                Characters(loginPassword.GetText()) >= shortestPassword);
}

void RegisterUserWithEmail::OpenRegister() {
    SetEnabled(true);
    // The form and the registered view exclude each other, and the choice is made anew at each
    // opening.
    form.SetActive(!playerRegistered);
    registered.SetActive(playerRegistered);
    if (playerRegistered) {
        ShowRegistered();
    }
}

void RegisterUserWithEmail::ShowRegistered() {
    const PlayFabController& gateway = *PlayFabController::PFC;
    registeredText.SetText(platform::Translate("EmailAccountAlreadyRegistered"));
    usernameText.SetLiteral(gateway.username);
    emailText.SetLiteral(gateway.email);
}

void RegisterUserWithEmail::RegisterWithEmail() {
    const std::string email = emailInput.GetText();
    const std::string username = usernameInput.GetText();
    // Blocks a second request while this one runs. After a refusal Validate enables the button
    // again if the inputs still qualify.
    registerButton.SetInteractable(false);
    platform::Backend().Call(
        this, "AddUsernamePassword",
        {{"email", email}, {"username", username}, {"password", passwordInput.GetText()}},
        [this, email, username](const Json&) {
            registerMessage.SetText(platform::Translate("EmailRegistered"));
            registerMessage.SetActive(true);
            Log(LogPriority::Low, "Successful account: " + username);
            // This flag and the gateway's username and email must be set before OpenRegister
            // below: the flag selects the registered view, and ShowRegistered fills it from the
            // gateway.
            playerRegistered = true;
            PlayFabController& gateway = *PlayFabController::PFC;
            gateway.SendPlayerEvent("player_registration_event",
                                    {{"PlayfabId", gateway.playFabID},
                                     {"DisplayName", gateway.displayName},
                                     {"Username", username},
                                     {"PlayerLevel", GameHandler::GH->PlayerSave->PlayerLevel},
                                     {"ApplicationVersion", platform::AppVersion()}});
            gateway.username = username;
            gateway.email = email;
            // Clearing the fields does not affect the values used above, which were copied before
            // the request.
            passwordInput.SetText("");
            usernameInput.SetText("");
            emailInput.SetText("");
            OpenRegister();
        },
        [this](const platform::BackendError& error) {
            Log(LogPriority::Critial, fmt::format("Failed account: {} error: {} Details: {}",
                                                  error.message, error.code, error.DetailsText()));
            registerMessage.SetActive(true);
            if (const char* term = RegisterErrorTerm(error.code)) {
                registerMessage.SetText(platform::Translate(term));
            }
            Validate();
        });
}

void RegisterUserWithEmail::OpenLogin() {
    loginWindow.SetEnabled(true);
    // Removes the message of an earlier attempt, which would otherwise greet the player again.
    loginMessage.SetActive(false);
}

void RegisterUserWithEmail::CloseLogin() {
    // The close button first leads back from the reset form to the login form; a second press
    // closes the window.
    if (forgotGroup.IsActiveSelf()) {
        forgotGroup.SetActive(false);
        loginGroup.SetActive(true);
        return;
    }
    loginWindow.SetEnabled(false);
}

void RegisterUserWithEmail::OnForgot() {
    forgotGroup.SetActive(true);
    loginGroup.SetActive(false);
}

/// The login answers with the other account's session, which only the link uses.
void RegisterUserWithEmail::LoginWithEmail() {
    isLinking = true;
    // Held before the request goes out, so that the whole login and link fall within the pause.
    // Only StopLinking lifts it, so after a successful link it stays in force until the player
    // quits.
    PlayFabController::PFC->holdWrites = true;
    loginButton.SetInteractable(false);
    platform::Backend().Call(
        this, "LoginWithEmailAddress",
        {{"email", loginEmail.GetText()}, {"password", loginPassword.GetText()}},
        [this](const Json& answer) {
            Log(LogPriority::Low, "Login success.");
            // The link needs the session from the login answer, hence the nesting. CallAs uses
            // that session for this one call, so that the device is linked to the account just
            // logged in to, not to the one being played.
            platform::Backend().CallAs(
                this, answer.value("session", ""), "LinkDevice",
                {{"deviceId", platform::ThisDevice().Identifier()}, {"force", true}},
                [this](const Json&) {
                    Log(LogPriority::Low, "Successful link quitting: ");
                    loginWindow.SetEnabled(false);
                    linkDone.SetEnabled(true);
                },
                [this](const platform::BackendError&) {
                    StopLinking(platform::Translate("EmailLinkFailed"));
                });
        },
        [this](const platform::BackendError& error) {
            Log(LogPriority::Critial, "Login failed." + error.Report());
            // Wrong credentials get a text of their own; other failures share the general one.
            StopLinking(platform::Translate(
                error.code == "InvalidEmailOrPassword" ? "EmailLoginWrong" : "EmailLoginFailed"));
        });
}

/// Saving resumes, into the game's own account, whose session never changed.
void RegisterUserWithEmail::StopLinking(const std::string& message) {
    loginMessage.SetText(message);
    loginMessage.SetActive(true);
    isLinking = false;
    PlayFabController::PFC->holdWrites = false;
    // Enables the login button again for another try, provided the inputs still meet the lengths.
    Validate();
}

void RegisterUserWithEmail::OnResetPassword() {
    sendButton.SetInteractable(false);
    sendButton.SetActive(false);
    platform::Backend().Call(
        this, "SendAccountRecoveryEmail", {{"email", forgotEmail.GetText()}},
        [this](const Json&) {
            // The message hangs on the login window itself, outside both groups, so it can be seen
            // while the reset form has replaced the login form.
            loginMessage.SetText(platform::Translate("EmailResetSent"));
            loginMessage.SetActive(true);
        },
        [this](const platform::BackendError& error) {
            loginMessage.SetActive(true);
            if (error.code == "InvalidEmailAddress") {
                loginMessage.SetText(platform::Translate("EmailResetInvalid"));
            } else if (error.code == "EmailNotFound") {
                loginMessage.SetText(platform::Translate("EmailResetNotFound"));
            }
        });
}

} // namespace game
