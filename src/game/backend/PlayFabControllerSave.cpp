/*
 * Loads the player's save from the backend and writes it back. GetPlayerSave fetches the texts and
 * ParsePlayerSaveData spreads them over the controller, the global tables and the documents;
 * SetUserData gathers the state into texts again. Both sides share one WrittenSave, so a load that
 * meets a text just written takes the kept copy instead of parsing it. Writes pass through
 * WritePlayerData, which drops them while holdWrites is set.
 */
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

/// Reads the document `key` as the copy of what the game last wrote or read under it, when the
/// stored text is that text, and otherwise from the text, with `read`; then notes what was read.
template <class T, class Read>
bool ReadKept(const platform::Documents& texts, const std::string& key, WrittenDocument<T>& kept,
              T& value, Read read) {
    const auto text = texts.find(key);
    if (text == texts.end()) {
        return false;
    }
    if (std::optional<T> copy = kept.Find(text->second)) {
        value = std::move(*copy);
        return true;
    }
    // `read` must fill `value` before the copy is noted. Its result is handed on, so the caller
    // still learns whether the document counted as stored.
    const bool stored = read();
    kept.Read(text->second, value);
    return stored;
}

} // namespace

void PlayFabController::GetPlayerSave(engine::Owner owner, Done done, Failed failed) {
    retrievingSave = true;
    const Reply reply{owner, done, failed};
    platform::Backend().GetPlayerData(
        this, {},
        [this, reply](platform::DataResult& result) {
            // Cleared before the reply runs, here and on failure, so that callbacks find the fetch
            // ended.
            retrievingSave = false;
            reply.Finish([&] { ParsePlayerSaveData(std::move(result.data)); });
        },
        [this, reply](const platform::BackendError& error) {
            retrievingSave = false;
            reply(error);
        });
}

void PlayFabController::ParsePlayerSaveData(platform::Documents&& texts) {
    // In play these are newer than anything stored. A reload reads mostly what the game wrote on
    // leaving, and the tables of the static store outlive it.
    if (!GameHandler::GH) {
        WrittenSave& written = engine::Shared<WrittenSave>();
        auto save = std::make_shared<MagnorClasses::PlayerSave>();
        const bool stored = ReadKept(texts, "PlayerSave", written.playerSave, save,
                                     [&] { return ReadKey(texts, "PlayerSave", *save); });
        // An empty document or null reads as a save of level 0, which would start a new game.
        if (stored && save->PlayerLevel < 1) {
            throw engine::JsonError("it is no save, for it has no level", "PlayerSave");
        }
        // Set only after the level check, so a rejected save leaves the controller's present one
        // in place. With no stored document this is a fresh PlayerSave, and playerSaveStored is
        // false.
        PlayerSave = save;
        playerSaveStored = stored;
        SharedQuestTable& quests = GlobalVariables::QuestsStatus();
        ReadKept(texts, "QuestsStatus", written.questsStatus, *quests,
                 [&] { return ReadKeyOver(texts, "QuestsStatus", quests); });
        auto& investments = GlobalVariables::InvestmentStates();
        ReadKept(texts, "StatesInvestments", written.investmentStates, investments,
                 [&] { return ReadKeyOver(texts, "StatesInvestments", investments); });
        ReadKept(texts, "StatesOffers", written.offerStates, OfferStates,
                 [&] { return ReadKey(texts, "StatesOffers", OfferStates); });
        ReadKept(texts, "BusinessStates", written.businessStates, BusinessStates,
                 [&] { return ReadKey(texts, "BusinessStates", BusinessStates); });
    }
    // The rewards are read during play too, which is how the fetch after SetUserDataFreeChests
    // reaches its table.
    ReadKept(texts, "QuestRewards", engine::Shared<WrittenSave>().questRewards,
             GlobalVariables::QuestRewards(),
             [&] { return ReadKeyOver(texts, "QuestRewards", GlobalVariables::QuestRewards()); });
    ReadKeyOver(texts, "LevelRewards", GlobalVariables::LevelRewards());
    ReadKeyOver(texts, "FreeChestRewards", GlobalVariables::FreeChestRewards());
    ReadKeyOver(texts, "NetworthRewards", GlobalVariables::NetworthRewards());
    Document::ParseAll(Document::Kind::Save, texts);
    // Moved last, as the reads above need the texts, and before the event, so that listeners find
    // them in playerSaveData.
    playerSaveData = std::move(texts);
    PlayerSaveDataRetrieved.Raise();
}

void PlayFabController::GetPlayerData(engine::Owner owner, Done done, Failed failed) {
    const Reply reply{owner, done, failed};
    const auto read = [this, reply](platform::DataResult& result) {
        reply.Finish([&] {
            _PlayerData = std::move(result.data);
            userReadOnlyDataRetrieved = true;
        });
    };
    platform::Backend().GetReadOnlyData(this, {}, read, reply);
}

void PlayFabController::WritePlayerData(const platform::DocumentChanges& changes, Done done) {
    // `done` isn't called for a dropped write, so nothing that hangs on it happens: SetUserData
    // doesn't reload, and questRewardsSet stays as it was.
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
    // Until the businesses are loaded the handler's lines aren't used; the controller's own
    // BusinessStates are written back instead.
    platform::DocumentChanges save{
        {"BusinessStates",
         written.businessStates.Write(lines && root->businessesLoaded ? lines->BusinessStates
                                                                      : BusinessStates)},
        {"QuestsStatus", written.questsStatus.Write(*GlobalVariables::QuestsStatus())},
        {"StatesInvestments", written.investmentStates.Write(GlobalVariables::InvestmentStates())},
        {"StatesOffers", written.offerStates.Write(OfferStates)}};
    // Raised before the player's save is turned into text, so what listeners change in it is still
    // written.
    WritingSave.Raise(save);
    save["PlayerSave"] = written.playerSave.Write(root->PlayerSave);
    WritePlayerData(save, [this, root, reload] {
        ResumeAfterOutage();
        // The reload waits for the write to succeed, or it could read back the older save. The
        // handle is tested again, as the game may have ended meanwhile.
        if (reload && root) {
            root->FullReload();
        }
    });
}

void PlayFabController::SetUserDataFreeChests() {
    WritePlayerData({{"FreeChestRewards", engine::ToJsonText(GlobalVariables::FreeChestRewards())}},
                    [this] { GetPlayerSave(this, {}, {}); });
}

// Writing through the kept document lets the next load recognise this text. questRewardsSet turns
// true only once the write has succeeded.
void PlayFabController::SetUserDataRewards() {
    WritePlayerData({{"QuestRewards", engine::Shared<WrittenSave>().questRewards.Write(
                                          GlobalVariables::QuestRewards())}},
                    [this] { questRewardsSet = true; });
}

} // namespace game
