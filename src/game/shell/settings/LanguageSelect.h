#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"
#include "game/shell/settings/SettingsHost.h"

namespace game {

/// The window with the seven languages. Choosing one saves and reloads the game, so that every text
/// is made anew.
class LanguageSelect : public ui::Window {
public:
    explicit LanguageSelect(SettingsHost host = SettingsHost::MainGame());

    /// Marks the current language and offers the others.
    void SetLocButtons();
    /// By its English name; one that the game lacks is ignored.
    void onLanuageSelect(std::string_view language);
    void onLanuageSelectNoReset(std::string_view language) { onLanuageSelect(language); }
    void DisableButtons();

protected:
    void Update() override;

private:
    /// Each is named after its language.
    std::vector<ui::Button*> buttons;
    bool awaitsReload = false;
    SettingsHost host;
};

} // namespace game
