/*
 * Builds a debug panel from a table of entries, each a category, a label and a plain function, and
 * adds a floating button that opens it. The functions work on the player's save in memory. Some
 * then call SaveAndReload, while others leave their change in memory or act through the backend. A
 * new entry needs just a function and a row in the table.
 */
#include "game/shell/SROptions.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/rewards/puff/EngagementReward.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {
namespace {

MagnorClasses::PlayerSave& Save() {
    return *GameHandler::GH->PlayerSave;
}

void SaveAndReload() {
    PlayFabController::PFC->SetUserData(true);
}

// Changes the states that the current level already has, in the save itself; it adds none.
void SetQuestsOfLevel(const std::string& wanted) {
    for (auto& [id, state] : Save().QuestStates[Save().PlayerLevel]) {
        state = wanted;
    }
}

/// Only a level that has quests.
void SelectLevel(const std::string& typed) {
    // Text that is not a number, or a level without quests, does nothing. The new level is in the
    // save before the progress is reset and stored.
    if (const auto level = engine::ParseInt(typed);
        level && PlayFabController::PFC->Quests().contains(*level)) {
        Save().PlayerLevel = *level;
        engine::Find<QuestHandler>()->ResetPlayerProgress(false);
        SaveAndReload();
    }
}

void LaunchPuff() {
    engine::Find<EngagementReward>()->TestPuff();
}

void CompleteRandomQuest() {
    // Takes the first card in the handler's order that is not completed yet, so repeated use goes
    // through them one by one. With none left it does nothing.
    for (Quest* card : engine::Find<QuestHandler>()->Cards()) {
        std::string& state = Save().QuestStates[Save().PlayerLevel][card->currentQuestdata.Id];
        if (state != "Completed") {
            state = "Completed";
            // Only the state was changed, not the progress behind it, so the slider is filled by
            // hand.
            card->progressSlider.SetFraction(1);
            card->SetState();
            return;
        }
    }
}

void CompleteLevel() {
    SetQuestsOfLevel("Collected");
    engine::Find<QuestHandler>()->DestroyActiveQuests();
}

void SetFreeChestsCollectable() {
    // Moves every chest's time back a full day from the device's UTC clock: at 15:00 they all read
    // 15:00 of the day before.
    std::ranges::fill(Save().FreeChestTimes, engine::DeviceUtcNow().AddHours(-24));
    SaveAndReload();
}

void RegenerateQuestRewards() {
    // Stores an empty JSON object and reloads only once the write has succeeded, as an earlier
    // reload could still fetch the old rewards. The handler may be gone by the time the answer
    // arrives.
    PlayFabController::PFC->WritePlayerData({{"QuestRewards", "{}"}}, [] {
        if (GameHandler::GH) {
            GameHandler::GH->FullReload();
        }
    });
}

// Changes the save in memory only; nothing is sent or reloaded here.
void RestProductionBoost() {
    Save().ProductionBoostTimeLeft = 0;
    Save().ProductionBoost = false;
}

void ResetProgress() {
    // Removes the link between this device and the account, and leaves the save itself alone. The
    // game quits only on success; after an error it simply goes on.
    platform::Backend().UnlinkDevice(
        PlayFabController::PFC.Get(), platform::ThisDevice().Identifier(),
        [](const platform::EmptyResult&) {
            engine::Log("Successfully unlinked.");
            platform::ThisDevice().Quit();
        },
        [](const platform::BackendError&) {});
}

void ResetNetworthRewards() {
    Save().NetworthLevel = 0;
    // The level and both tutorial steps go together, or the reset rewards would meet a tutorial
    // that counts as done.
    Save().FTUESteps.erase("NetworthFTUEStart");
    Save().FTUESteps.erase("NetworthComplete");
    SaveAndReload();
}

void ResetQuestsThisLevel() {
    SetQuestsOfLevel("Pre");
    SaveAndReload();
}

void ResetDailyLoginClaimed() {
    Save().DailyLoginsCollected.clear();
    SaveAndReload();
}

constexpr SROptions::Entry mainEntries[] = {
    {"Utilities", "Launch Puff", LaunchPuff},
    {"Utilities", "Complete Random Quest", CompleteRandomQuest},
    {"Utilities", "Complete Level", CompleteLevel},
    {"Utilities", "Set Free Chests Collectable", SetFreeChestsCollectable},
    {"Utilities", "Regenerate Quest Rewards", RegenerateQuestRewards},
    {"Resets", "Rest Production Boost", RestProductionBoost},
    {"Resets", "Reset Progress", ResetProgress},
    {"Resets", "Reset Networth Rewards", ResetNetworthRewards},
    {"Resets", "Reset Quests This Level", ResetQuestsThisLevel},
    {"Resets", "Reset Daily Login Claimed", ResetDailyLoginClaimed},
};

} // namespace

std::span<const SROptions::Entry> SROptions::MainGame() {
    return mainEntries;
}

SROptions::SROptions(std::span<const Entry> entries, bool selectsLevel)
    : Window("shell/DebugOptions", ui::Layer::System) {
    AddCloseButton([this] { SetEnabled(false); });
    if (selectsLevel) {
        auto& level = Add<ui::Input>("Level");
        Add<ui::Button>("setLevelButton").Clicked.Subscribe(this, [&level] {
            // Read at the click, so it is what the player has typed by then.
            SelectLevel(level.GetText());
        });
    }
    for (const Entry& entry : entries) {
        // The first entry of a category creates its node and later ones join it, so entries keep
        // the table's order within each.
        engine::Node* category = FindChild(entry.category);
        auto& button =
            (category ? *category : Add(entry.category)).Add<ui::Button>(entry.label, entry.label);
        // Keeps a reference into the caller's table, which must therefore outlive the panel. The
        // main game's table is static.
        button.Clicked.Subscribe(this, [this, &entry] {
            // Closed before the action runs, since that may reload or quit the game.
            SetEnabled(false);
            entry.run();
        });
    }
}

void SROptions::AddWithButton(engine::Node& root, std::span<const Entry> entries,
                              bool selectsLevel) {
    // On other devices neither the panel nor its button is created.
    if (!platform::ThisDevice().debug) {
        return;
    }
    auto& panel = root.Add<SROptions>("Debug", entries, selectsLevel);
    root.Add<ui::Window>("DebugButton", "shell/DebugButton", ui::Layer::Floating)
        .Add<ui::Button>("debugButton")
        .Clicked.Subscribe(&panel, [&panel] { panel.SetEnabled(true); });
}

} // namespace game
