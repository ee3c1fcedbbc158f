#pragma once

#include "engine/Component.h"
#include "game/backend/CataLogSettings.h"
#include "game/core/BusinessData.h"
#include "game/core/BusinessState.h"
#include "game/core/EconomyTables.h"
#include "game/core/OfferRecords.h"
#include "game/core/ProgressionRecords.h"
#include "platform/backend/BackendRecords.h"

namespace game {

namespace MagnorClasses {
struct PlayerSave;
}

struct ChestSource;

enum class LogPriority { Low, Mid, High, Critial, None };

/// The two forms in which a failed call is reported; they differ in two blanks.
std::string FormatFunctionError(const platform::BackendError& error);
std::string FormatApiError(const platform::BackendError& error);

/// The game's gateway to the backend. The loading scene makes one, which outlives that scene and
/// holds everything read from the backend until the next loading scene replaces it. A feature
/// declares its own tables and save documents (see Documents.h) and calls its own server functions.
class PlayFabController : public engine::Component {
public:
    static inline engine::Instance<PlayFabController> PFC;

    using Done = std::function<void()>;
    using Failed = std::function<void(const platform::BackendError&)>;
    using Answered = std::function<void(const platform::FunctionResult&)>;

    // --- The gateway itself ---
    bool isProduction = true;
    bool isDebug = false;
    bool displayFPS = false;
    /// Choose the alternative quests, with the second tutorial, and the alternative lines.
    bool altStart = false;
    bool altBiz = false;
    /// Keeps a node across scenes, until the next gateway is made.
    void DontDestroyOnLoad(engine::Node& node);
    void ReloadGame();
    void Log(LogPriority priority, const std::string& message) const;
    void OnPlayerIDClick() const;

    // --- The account ---
    void AndroidPlayfabLogin(engine::Owner owner, Done done, Failed failed);
    void GetPlayerProfile(engine::Owner owner, Done done, Failed failed);
    void GetNetworthLeaderboardPosition(engine::Owner owner, Done done, Failed failed);
    /// Signs in to the games services and links that account to the player's.
    void OnGoogleSignInClicked();
    void GetServerTime(engine::Owner owner, Done done, Failed failed);
    std::string playFabID;
    std::string displayName;
    /// The e-mail login's, empty when the account has none.
    std::string username;
    std::string email;
    std::string treatmentGroup;
    engine::DateTime CreationDate;
    engine::DateTime timeNowUTC;
    /// Real money spent, in US dollars.
    float VTD = 0;
    int networthRank = 0;
    bool newlyCreated = false;
    bool loggedIn = false;

    // --- Title data; a read that cannot be parsed fails ---
    void GetTitleData(engine::Owner owner, Done done, Failed failed);
    /// Throws a JsonError that names the key.
    void ParseTitleData(const platform::Documents& texts);
    /// The same, keeping the texts as the client shares them.
    void ParseTitleData(platform::SharedDocuments&& texts);
    bool titleDataIsLoaded = false;
    /// The texts of the last title data read, shared with the client and the tables read from them.
    platform::SharedDocuments TitleDataResult;
    /// These two are set from the end of loading on.
    std::optional<CataLogSettings> _CatalogSettings;
    std::optional<MagnorClasses::GlobalVariables> Globals;
    /// The lines as the title data defines them, shared as the quests are; empty until read.
    const std::vector<MagnorClasses::BusinessData>& BusinessDataList() const;
    using QuestTable = engine::OrderedMap<int, engine::OrderedMap<int, MagnorClasses::QuestData>>;
    /// Level to quest id to quest; empty until the title data is read. Shared with the table kept
    /// from the last read of the same text, as every reload reads the same quests.
    const QuestTable& Quests() const;

    // --- Catalog and news ---
    void GetCatalogItems(engine::Owner owner, Done done, Failed failed);
    void GetTitleNews();
    const platform::CatalogItem* FindCatalogItem(std::string_view itemId) const;
    /// At the item's first price; nothing for an item that has none.
    std::optional<platform::PurchaseRequest>
    GetPurchaseRequestByID(const std::string& itemId) const;
    /// The catalog's items, shared with the backend's client, which keeps the last catalog of
    /// each version: every load asks for the same one, and a copy of its items would be made and
    /// freed again at each.
    const std::vector<platform::CatalogItem>& CatalogItems() const;
    /// Adds an item to those read, for a catalog of a test's own.
    void AddCatalogItem(platform::CatalogItem item);
    std::string CatalogVer;
    platform::NewsItem titleNews;
    bool titleNewsRetrieved = false;

    // --- Reading the player's data ---
    /// Once the main scene runs, the five documents of the main save stay as they are in play.
    void GetPlayerSave(engine::Owner owner, Done done, Failed failed);
    bool retrievingSave = false;
    engine::Event PlayerSaveDataRetrieved;
    platform::Documents playerSaveData;
    /// A level of 0 means that there is no save yet.
    std::shared_ptr<MagnorClasses::PlayerSave> PlayerSave;
    /// Whether the backend holds a save. One that cannot be a save fails the read as damaged.
    bool playerSaveStored = false;
    std::vector<MagnorClasses::BusinessState> BusinessStates;
    std::vector<MagnorClasses::SpecialOfferState> OfferStates;

    /// Reads the data that only the server writes.
    void GetPlayerData(engine::Owner owner, Done done, Failed failed);
    void GetPlayerReadOnlyData() { GetPlayerData(this, {}, {}); }
    platform::Documents _PlayerData;
    bool userReadOnlyDataRetrieved = false;

    void GetPlayerNetworth(bool networthWindowOpen);
    /// Raised with the net worth and the argument of the call.
    engine::EventOf<double, bool> NetworthRetrieved;

    // --- Writing it ---
    /// Writes the main save: the player save, the lines, `GlobalVariables::QuestsStatus`,
    /// `GlobalVariables::InvestmentStates` and `OfferStates`.
    void SetUserData(bool reload);
    /// Raised before that, for a feature to put in a state that it keeps elsewhere.
    engine::EventOf<platform::DocumentChanges&> WritingSave;
    void SetUserDataFreeChests();
    void SetUserDataRewards();
    bool questRewardsSet = false;
    /// While set, no player data is written: an e-mail login is moving this device to another
    /// account.
    bool holdWrites = false;
    /// A failure raises the connection-lost overlay.
    void WritePlayerData(const platform::DocumentChanges& changes, Done done = {});

    // --- The inventory ---
    /// Reads it and fills the wallet.
    void GetPlayerInventory() { ReadInventory(1); }
    /// The loading scene's read, before there is a wallet.
    void LoadPlayerInventory(engine::Owner owner, Done done, Failed failed);
    engine::Event RetrievingInventory;
    engine::Event InventoryRetrieved;
    std::vector<platform::ItemInstance> playerInventory;
    std::map<std::string, int> playerCurrencies;
    // A pass that has been seen stays active until the next loading.
    bool divozodIdorIsActive = false;
    engine::DateTime divozodIdorExpiry;
    bool raroRozoZeduIsActive = false;
    bool raroRozoZeduIsNew = false;
    engine::DateTime raroRozoZeduExpiration;
    engine::DateTime raroRozoZeduPurchaseDate;

    // --- Server functions; those of the economy read the inventory afterwards ---
    /// Without `failed`, a failure is reported under "API Error".
    void CallFunction(engine::Owner owner, const std::string& name, const engine::Json& argument,
                      Answered answered = {}, Failed failed = {});
    /// Tries again, and keeps what it cannot deliver for the next save.
    void CloudCollectCash(float toCollect, const std::string& caller);
    void CloudCollectReward(const std::string& rewardType, int quantity);
    void CloudSpendCurrency(const std::string& currency, double amount, const std::string& calledBy,
                            bool isFactoryLaneUpgrade);
    void CloudSpendCash(double amount);
    void ClientBusinessUpgrade(const std::string& businessType, int blueprintCost, int cashCost);
    void FtueSafety(const std::string& ftue);

    // --- Chests (game/rewards/PlayFabControllerChests.cpp) ---
    /// Has the server draw and grant a chest, hands the contents to the chest service and does the
    /// bookkeeping of the chest's source.
    void CloudUnlockContainer(const std::string& chestType, const ChestSource& source);
    /// Asks again for lines that the server failed to grant.
    void RetryFailedContainerProcess(const std::vector<DisplayRewardModel>& failedContainer);
    /// Puts a prize chest on screen.
    void DebugContainerUnlock(const std::string& chestType);
    /// Reads the pre-built chests into `GlobalVariables`; `finished` also follows a failure.
    void GetBufferedRewardsData(engine::Owner owner = {}, Done finished = {});
    bool gettingBufferedRewardsData = false;
    engine::Event PlayerRewardsDataRetrieved;
    /// A level's chest has been opened.
    engine::Event LevelCompleteCollected;
    /// The server has opened a net-worth chest that was not pre-built.
    engine::Event NetworthRewardsCollected;

    // --- Reports ---
    void SendErrorToDiscord(const std::string& errorMsg, const std::string& type);
    void OnErrorShared(const platform::BackendError& error);

    // --- Player events; nothing waits for them ---
    void SendPlayerEvent(const std::string& name, const engine::Json& body, Done done = {});
    void UpgradeEvent(const std::string& catalogId, int newLevel);
    void BuildingUpgradeEvent(const std::string& catalogId, int newLevel, int cashSpent);
    void ProductionPowerEvent();
    void TimeTravelEvent(const std::string& type, int minutes);
    void PuffVideoEvent(int playerLevel, const std::string& status, const std::string& rewardType,
                        double timePlayed);
    void VideoEvent(int playerLevel, const std::string& videoSource, const std::string& status,
                    const std::string& message);
    /// Each step is reported once.
    void FTUEEvent(const std::string& name);
    void DiamondsSpentEvent(double amount, const std::string& diamondSink);
    void LevelCompleteEvent(int level);
    void LevelEvent(int level, const std::string& status, int questsCompleted, double timePlayed);
    void LoadEvent(int level, const std::string& type, int questsCompleted, double timePlayed,
                   const std::string& localSavedTime, const std::string& localReturnTime,
                   float localTimeGone, float serverTimeGone);
    void WindowOpenedEvent(const std::string& window);
    void DailyLoginClaimedEvent(int day);
    void QuestProgressEvent(float timeStampChange, float activeChange,
                            const MagnorClasses::QuestData& quest);
    void QuestStartEvent(const MagnorClasses::QuestData& quest);
    void PawnshopEvent(int level, const std::string& type, const std::string& target);
    void NotificationOpenedEvent(const std::string& channel);

protected:
    void OnCreate() override;

private:
    /// The callbacks of a read. What it stores in the gateway is stored even if the caller is gone.
    struct Reply {
        engine::Owner owner;
        Done done;
        Failed failed;

        /// Runs `store` and answers; a JsonError makes the read a failure.
        void Finish(const Done& store) const;
        void operator()(const platform::BackendError& error) const;
    };

    void ParsePlayerSaveData(platform::Documents&& texts);
    void ReadInventory(int attempt);
    void TakeInventory(const platform::InventoryResult& result);
    void CallAndRefresh(const std::string& name, const engine::Json& argument,
                        Answered answered = {});
    void CallUntilDone(const std::string& name, const engine::Json& argument, int attempt,
                       Done givenUp);
    /// Makes up for the calls that were given up while the backend could not be reached.
    void ResumeAfterOutage();

    struct ChestOpening;
    void RequestChest(ChestOpening opening);
    /// False when the retries are used up.
    bool RepeatChest(const ChestOpening& opening);
    void OnChestAnswer(const ChestOpening& opening, const platform::FunctionResult& answer);
    void BookChest(const ChestOpening& opening);
    // Shared by all chests; only a success sets them back.
    int lootChestRetries = 0;
    int RetryFailedContainerProcessCount = 0;

    std::vector<engine::Handle<engine::Node>> PersistObjects;
    bool inventoryReadGivenUp = false;
    /// Null until the catalog is read.
    std::shared_ptr<const platform::CatalogResult> catalog;
    std::shared_ptr<const QuestTable> quests;
    std::shared_ptr<const std::vector<MagnorClasses::BusinessData>> lines;
};

} // namespace game
