/*
 * Builds a button for each language of the platform and, on a click, switches the language, stores
 * it in the save and has the host save and reload. From the click until the reload or a failed
 * save, `awaitsReload` keeps the buttons locked.
 */
#include "game/shell/settings/LanguageSelect.h"

#include "game/core/PlayerSave.h"
#include "platform/Localization.h"

namespace game {

LanguageSelect::LanguageSelect(SettingsHost host)
    : Window("shell/settings/LanguageSelect", ui::Layer::Popup), host(std::move(host)) {
    engine::Node& list = Add("languages");
    for (const platform::Language& language : platform::languages) {
        auto& button = list.Add<ui::Button>(std::string(language.name));
        // The name is captured by value, because the loop's reference is gone by the time of a
        // click.
        button.Clicked.Subscribe(this, [this, name = language.name] { onLanuageSelect(name); });
        button.SetTrait("code", std::string(language.code));
        buttons.push_back(&button);
    }
    AddCloseButton([this] { SetEnabled(false); });
}

void LanguageSelect::SetLocButtons() {
    for (ui::Button* button : buttons) {
        const bool current = button->NodeName() == platform::CurrentLanguage();
        // Opening the window again during a pending save must not unlock the buttons.
        button->SetInteractable(!current && !awaitsReload);
        button->SetTrait("current", current);
    }
}

void LanguageSelect::onLanuageSelect(std::string_view language) {
    if (!platform::HasLanguage(language)) {
        return;
    }
    DisableButtons();
    awaitsReload = true;
    platform::SetCurrentLanguage(language);
    // The save has to hold the new language before `saveAndReload` writes it.
    host.save().CurrentLanguage = language;
    host.saveAndReload();
}

void LanguageSelect::DisableButtons() {
    for (ui::Button* button : buttons) {
        button->SetInteractable(false);
    }
}

void LanguageSelect::Update() {
    // No reload follows a failed save. The chosen language is offered too, to try again.
    if (awaitsReload && host.connectionError()) {
        awaitsReload = false;
        for (ui::Button* button : buttons) {
            button->SetInteractable(true);
        }
    }
}

} // namespace game
