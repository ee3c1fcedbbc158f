#include "game/backend/PlayFabController.h"

#include "game/backend/Documents.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/production/BusinessHandler.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {

void PlayFabController::GetPlayerSave(engine::Owner owner, Done done, Failed failed) {
    retrievingSave = true;
    const Reply reply{owner, done, failed};
    platform::Backend().GetPlayerData(
        this, {},
        [this, reply](const platform::DataResult& result) {
            retrievingSave = false;
            reply.Finish([&] { ParsePlayerSaveData(result.data); });
        },
        [this, reply](const platform::BackendError& error) {
            retrievingSave = false;
            reply(error);
        });
}

void PlayFabController::ParsePlayerSaveData(const platform::Documents& texts) {
    // In play these are newer than anything stored. The tables of the static store outlive a
    // reload, and mostly still write what the game wrote on leaving.
    if (!GameHandler::GH) {
        auto save = std::make_shared<MagnorClasses::PlayerSave>();
        const bool stored = ReadKey(texts, "PlayerSave", *save);
        // An empty document or null reads as a save of level 0, which would start a new game.
        if (stored && save->PlayerLevel < 1) {
            throw engine::JsonError("it is no save, for it has no level", "PlayerSave");
        }
        PlayerSave = save;
        playerSaveStored = stored;
        ReadKeyOver(texts, "QuestsStatus", GlobalVariables::QuestsStatus());
        ReadKeyOver(texts, "StatesInvestments", GlobalVariables::InvestmentStates());
        ReadKey(texts, "StatesOffers", OfferStates);
        ReadKey(texts, "BusinessStates", BusinessStates);
    }
    ReadKeyOver(texts, "QuestRewards", GlobalVariables::QuestRewards());
    ReadKeyOver(texts, "LevelRewards", GlobalVariables::LevelRewards());
    ReadKeyOver(texts, "FreeChestRewards", GlobalVariables::FreeChestRewards());
    ReadKeyOver(texts, "NetworthRewards", GlobalVariables::NetworthRewards());
    Document::ParseAll(Document::Kind::Save, texts);
    playerSaveData = texts;
    PlayerSaveDataRetrieved.Raise();
}

void PlayFabController::GetPlayerData(engine::Owner owner, Done done, Failed failed) {
    const Reply reply{owner, done, failed};
    const auto read = [this, reply](const platform::DataResult& result) {
        reply.Finish([&] {
            _PlayerData = result.data;
            userReadOnlyDataRetrieved = true;
        });
    };
    platform::Backend().GetReadOnlyData(this, {}, read, reply);
}

void PlayFabController::WritePlayerData(const platform::DocumentChanges& changes, Done done) {
    if (holdWrites) {
        return;
    }
    platform::Backend().UpdatePlayerData(
        this, changes, [done](const platform::EmptyResult&) { done ? done() : void(); },
        [](const platform::BackendError&) {
            engine::LogError("User data update failed.");
            if (GameHandler::GH) {
                GameHandler::GH->connectionError = true;
            }
        });
}

void PlayFabController::SetUserData(bool reload) {
    const engine::Handle<GameHandler> root = GameHandler::GH;
    if (!root) {
        return;
    }
    const auto& lines = engine::Find<BusinessHandler>();
    platform::DocumentChanges save{
        {"BusinessStates",
         engine::ToJsonText(lines && root->businessesLoaded ? lines->BusinessStates
                                                            : BusinessStates)},
        {"QuestsStatus", engine::ToJsonText(GlobalVariables::QuestsStatus())},
        {"StatesInvestments", engine::ToJsonText(GlobalVariables::InvestmentStates())},
        {"StatesOffers", engine::ToJsonText(OfferStates)}};
    WritingSave.Raise(save);
    save["PlayerSave"] = engine::ToJsonText(*root->PlayerSave);
    WritePlayerData(save, [this, root, reload] {
        ResumeAfterOutage();
        if (reload && root) {
            root->FullReload();
        }
    });
}

void PlayFabController::SetUserDataFreeChests() {
    WritePlayerData({{"FreeChestRewards", engine::ToJsonText(GlobalVariables::FreeChestRewards())}},
                    [this] { GetPlayerSave(this, {}, {}); });
}

void PlayFabController::SetUserDataRewards() {
    WritePlayerData({{"QuestRewards", engine::ToJsonText(GlobalVariables::QuestRewards())}},
                    [this] { questRewardsSet = true; });
}

} // namespace game
