#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

/// Secures the device's account with an e-mail address, a user name and a password; moves the
/// game to another device by logging in with such an account and linking this device to it; and
/// asks for a password-recovery mail. The e-mail login's session never replaces the game's own,
/// so nothing that this run writes can reach the other account, and while a link is under way no
/// player data is written at all.
class RegisterUserWithEmail : public ui::Window {
public:
    /// The login window and the done panel are windows of their own, made by the scene.
    RegisterUserWithEmail(ui::Window& loginWindow, ui::Window& linkDone);

    void OpenRegister();
    void CloseRegister() { SetEnabled(false); }
    void RegisterWithEmail();
    void OpenLogin();
    void CloseLogin();
    void OnForgot();
    void LoginWithEmail();
    void OnResetPassword();

    bool isLinking = false;
    bool playerRegistered = false;

protected:
    void Start() override;

private:
    void Validate();
    void ShowRegistered();
    void StopLinking(const std::string& message);

    engine::Node& form = Add("form");
    ui::Input& emailInput = form.Add<ui::Input>("emailInput");
    ui::Input& usernameInput = form.Add<ui::Input>("usernameInput");
    ui::Input& passwordInput = form.Add<ui::Input>("passwordInput");
    ui::Button& registerButton = form.Add<ui::Button>("registerButton");
    ui::Text& registerMessage = Add<ui::Text>("registerMessage");
    engine::Node& registered = Add("registered");
    ui::Text& registeredText = registered.Add<ui::Text>("registeredText");
    ui::Text& usernameText = registered.Add<ui::Text>("usernameText");
    ui::Text& emailText = registered.Add<ui::Text>("emailText");

    ui::Window& loginWindow;
    engine::Node& loginGroup;
    ui::Input& loginEmail;
    ui::Input& loginPassword;
    ui::Button& loginButton;
    ui::Button& forgotButton;
    engine::Node& forgotGroup;
    ui::Input& forgotEmail;
    ui::Button& sendButton;
    ui::Text& loginMessage;
    ui::Window& linkDone;
};

} // namespace game
