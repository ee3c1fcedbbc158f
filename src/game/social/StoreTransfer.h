#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"

namespace game {

class RegisterUserWithEmail;

/// When the game moves to a new store listing, the title data can ask players of older builds
/// to secure their account with an e-mail login and then to open the new listing. Off unless
/// "Settings" turns it on; decided again at each load of the main scene.
class StoreTransfer : public ui::Window {
public:
    explicit StoreTransfer(RegisterUserWithEmail& registerUser);

    /// Whether a build of that version is asked to move: its second number is below the one that
    /// the title data names. Other version texts are never asked.
    static bool IsAsked(const std::string& appVersion, bool transfer, int storeVersion);

    void AlreadyRegistered();
    void OpenStore();

protected:
    void Start() override;
    void Update() override;

private:
    RegisterUserWithEmail& registerUser;
    ui::Button& registerButton = Add<ui::Button>("registerButton");
    ui::Button& alreadyRegisteredButton = Add<ui::Button>("alreadyRegisteredButton");
    ui::Widget& arrow = Add<ui::Widget>("arrow");
    engine::Node& nextGroup = Add("nextGroup");
    ui::Button& storeButton = nextGroup.Add<ui::Button>("storeButton");
};

} // namespace game
