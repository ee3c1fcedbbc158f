/*
 * Supplies the main game's version of the host, whose functions look up `GameHandler::GH` at each
 * call instead of keeping the save.
 */
#include "game/shell/settings/SettingsHost.h"

#include "engine/World.h"
#include "game/core/GameHandler.h"
#include "game/progression/quests/LevelComplete.h"

namespace game {

SettingsHost SettingsHost::MainGame() {
    // Designated initializers must keep the order in which the struct declares its fields.
    return {
        .save = []() -> MagnorClasses::PlayerSave& { return *GameHandler::GH->PlayerSave; },
        .mirror = [](const std::string&, const std::string&) {},
        .saveNow = [] {},
        .saveAndReload = [] { GameHandler::GH->GetServerTime(true); },
        .connectionError = [] { return GameHandler::GH->connectionError; },
        .levelCompleteShowing =
            [] {
                // A scene without that window counts as not showing it.
                const auto& window = engine::Find<LevelComplete>();
                return window && window->levelCompleteIsActive;
            },
    };
}

} // namespace game
