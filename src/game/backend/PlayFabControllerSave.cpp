#include "game/backend/PlayFabController.h"

#include "game/backend/Documents.h"
#include "game/backend/WrittenSave.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/production/BusinessHandler.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

namespace game {

namespace {

/// Takes the copy of what the game last wrote under `key` when the stored text is that text.
template <class T>
bool ReadWritten(const platform::Documents& texts, const std::string& key,
                 WrittenDocument<T>& written, T& value) {
    const auto text = texts.find(key);
    if (text == texts.end()) {
        return false;
    }
    std::optional<T> kept = written.Take(text->second);
    if (!kept) {
        return false;
    }
    value = std::move(*kept);
    return true;
}

} // namespace

void PlayFabController::GetPlayerSave(engine::Owner owner, Done done, Failed failed) {
    retrievingSave = true;
    const Reply reply{owner, done, failed};
    platform::Backend().GetPlayerData(
        this, {},
        [this, reply](platform::DataResult& result) {
            retrievingSave = false;
            reply.Finish([&] { ParsePlayerSaveData(std::move(result.data)); });
        },
        [this, reply](const platform::BackendError& error) {
            retrievingSave = false;
            reply(error);
        });
}

void PlayFabController::ParsePlayerSaveData(platform::Documents&& texts) {
    // In play these are newer than anything stored. The tables of the static store outlive a
    // reload, and mostly still write what the game wrote on leaving.
    // A reload reads mostly what the game itself wrote on leaving, which it kept as it wrote it.
    if (!GameHandler::GH) {
        WrittenSave& written = engine::Shared<WrittenSave>();
        auto save = std::make_shared<MagnorClasses::PlayerSave>();
        const bool stored = ReadWritten(texts, "PlayerSave", written.playerSave, save) ||
                            ReadKey(texts, "PlayerSave", *save);
        // An empty document or null reads as a save of level 0, which would start a new game.
        if (stored && save->PlayerLevel < 1) {
            throw engine::JsonError("it is no save, for it has no level", "PlayerSave");
        }
        PlayerSave = save;
        playerSaveStored = stored;
        if (!ReadWritten(texts, "QuestsStatus", written.questsStatus,
                         *GlobalVariables::QuestsStatus())) {
            ReadKeyOver(texts, "QuestsStatus", GlobalVariables::QuestsStatus());
        }
        if (!ReadWritten(texts, "StatesInvestments", written.investmentStates,
                         GlobalVariables::InvestmentStates())) {
            ReadKeyOver(texts, "StatesInvestments", GlobalVariables::InvestmentStates());
        }
        if (!ReadWritten(texts, "StatesOffers", written.offerStates, OfferStates)) {
            ReadKey(texts, "StatesOffers", OfferStates);
        }
        if (!ReadWritten(texts, "BusinessStates", written.businessStates, BusinessStates)) {
            ReadKey(texts, "BusinessStates", BusinessStates);
        }
    }
    ReadKeyOver(texts, "QuestRewards", GlobalVariables::QuestRewards());
    ReadKeyOver(texts, "LevelRewards", GlobalVariables::LevelRewards());
    ReadKeyOver(texts, "FreeChestRewards", GlobalVariables::FreeChestRewards());
    ReadKeyOver(texts, "NetworthRewards", GlobalVariables::NetworthRewards());
    Document::ParseAll(Document::Kind::Save, texts);
    playerSaveData = std::move(texts);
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
    WrittenSave& written = engine::Shared<WrittenSave>();
    platform::DocumentChanges save{
        {"BusinessStates",
         written.businessStates.Write(lines && root->businessesLoaded ? lines->BusinessStates
                                                                      : BusinessStates)},
        {"QuestsStatus", written.questsStatus.Write(*GlobalVariables::QuestsStatus())},
        {"StatesInvestments", written.investmentStates.Write(GlobalVariables::InvestmentStates())},
        {"StatesOffers", written.offerStates.Write(OfferStates)}};
    WritingSave.Raise(save);
    save["PlayerSave"] = written.playerSave.Write(root->PlayerSave);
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
