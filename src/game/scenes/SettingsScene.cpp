/*
 * Adds the settings, language and feedback windows and wires the settings button. Position 250
 * keeps this after the shell at 200, which creates the TopBar that is dereferenced here.
 */
#include "engine/Scene.h"
#include "game/shell/TopBar.h"
#include "game/shell/settings/Feedback.h"
#include "game/shell/settings/LanguageSelect.h"
#include "game/shell/settings/SettingsPopup.h"

namespace game {
namespace {

const engine::ScenePart part("Game", 250, [](engine::Node& root) {
    auto& settings = root.Add<SettingsPopup>("Settings");
    root.Add<LanguageSelect>("LanguageSelect");
    root.Add<Feedback>("Feedback");
    engine::Find<TopBar>()->settingsButton.Clicked.Subscribe(&settings,
                                                             [&settings] { settings.Show(false); });
});

} // namespace
} // namespace game
