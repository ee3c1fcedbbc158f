/*
 * Closes windows by name, hides registered reminder pop-ups and tells whether today's spin of the
 * prize wheel is still open.
 */
#include "engine/Json.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/shell/UIHandler.h"

#include <algorithm>

namespace game {

void GameHandler::CloseAllWindows() {
    if (currentOpenWindow.find("Main") != std::string::npos) {
        return;
    }
    for (const char* name : {"Pawnshop", "Networth", "New Super Manager", "Production Info",
                             "Worker Info", "Quest Info"}) {
        UIHandler::Close(name);
    }
    CloseOpenReminderPopups();
}

void GameHandler::CloseOpenReminderPopups() {
    for (const auto& popup : reminderPopups) {
        // Handles are not taken out of the list here, so an empty one has to be passed over.
        if (popup) {
            popup->SetActive(false);
        }
    }
}

// At 07:30 UTC on the 5th, taking off 8 hours gives 23:30 on the 4th, so a spin dated the 4th
// still blocks the wheel; from 08:00 it no longer does.
bool GameHandler::CheckPrizeWheelAvailable() const {
    if (PlayerSave->PlayerLevel <= 3) {
        return false;
    }
    // The wheel's day begins at 08:00 UTC.
    const engine::DateTime today = timeNowUTC.AddHours(-8).Date();
    // A missing entry reads as an empty list and leaves the wheel open, while text that cannot be
    // read makes it unavailable.
    const auto spins = engine::TryFromJsonText<std::vector<engine::DateTime>>(
        PlayerSave->RuntimeVariables.value_or("PrizeWheel", "[]"));
    return spins && std::ranges::find(*spins, today, &engine::DateTime::Date) == spins->end();
}

} // namespace game
