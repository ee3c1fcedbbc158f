/*
 * Takes a chest from its request to its rewards. The two spawn methods note the chest and show the
 * opening sequence; OnOpenCloudChest then asks the server for the contents or takes the stored
 * list and does the bookkeeping. Either way the list arrives in OnOpenServerChestDisplayRewards,
 * and Update starts DropRewards, which credits, saves and shows it. Type and source are held for
 * one chest at a time and are cleared once its opening has begun. Purchased chests that were left
 * unopened are offered again after loading and after each chest that closes.
 */
#include "game/rewards/LootChest.h"

#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/production/Building.h"
#include "game/progression/networth/Networth.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/rewards/BuildBufferedRewards.h"
#include "game/rewards/LootChestSeq.h"
#include "game/rewards/ProcessBufferedRewards.h"
#include "game/rewards/PurchasedChest.h"
#include "game/rewards/ReceiptId.h"
#include "game/rewards/RewardAmounts.h"
#include "game/rewards/RuntimeValue.h"
#include "game/rewards/tiles/CloudReward.h"
#include "game/shell/AudioPlayer.h"

namespace game {
namespace {

constexpr size_t tilesCollectedAtOnce = 6;
/// Long enough for the last chest to have faded.
constexpr double nextChestDelay = 0.6;
constexpr const char* levelsCollectedKey = "LevelRewardsCollected";

MagnorClasses::PlayerSave& Save() {
    return *GameHandler::GH->PlayerSave;
}

/// Works the amount of a worker or resource line out and credits it.
void Credit(DisplayRewardModel& line) {
    if (line.rewardType == "workers") {
        const double workers = WorkerReward(Save().WorkersPerSecond, line.rarity).value_or(0);
        line.quantity = engine::ToText(workers);
        Save().WorkerUnits += workers;
    } else if (const Building* building = BuildingOfResource(line.rewardType)) {
        const double units = ResourceReward(*building, line.rarity);
        line.quantity = engine::ToText(units);
        // The building names the field of the save that holds its resource, so one statement
        // serves all resources.
        Save().*building->resource += units;
    } else if (line.rewardType == "superManager") {
        // Nothing is added to the save here; the sequence is told that a super manager of this
        // rarity is owed.
        LootChestSeq::OweSuperManager(line.rarity);
    }
}

} // namespace

LootChest::LootChest() {
    rewardDisplay.AddCloseButton([this] { CloseDisplayPanel(); });
    collectAllButton.Clicked.Subscribe(this, &LootChest::CollectAllRewardsButton);
}

void LootChest::Start() {
    // A chest has opened, so one that could not be opened before may open now.
    LootChestSeq::Instance->OnLootChestClose.Subscribe(this, [this] {
        After(nextChestDelay, [this] {
            // Another chest may have been opened during the delay, and spawning now would
            // overwrite it.
            if (!LootChestSeq::Instance->IsEnabled()) {
                CheckUnclaimPurchasedChest();
            }
        });
    });
    const auto offerWhatIsOwed = [this] {
        CheckUnclaimPurchasedChest();
        LootChestSeq::Instance->BuildOwedSuperManagers();
    };
    // If loading is already over, the event may not come again, so the check is made directly.
    if (GameHandler::GH->loadingComplete) {
        offerWhatIsOwed();
    } else {
        GameHandler::GH->InitialLoadComplete.Subscribe(this, offerWhatIsOwed);
    }
}

void LootChest::SpawnCloudChest(const std::string& type, ChestSource from) {
    isBuffered = false;
    chestType = type;
    chestSource = std::move(from);
    // The chest is recorded before it is shown, so that a restart in between finds it. One that is
    // offered again already has its record and its id; a new id would make it look like another
    // chest.
    if (chestSource.IsPurchased() && !chestSource.unclaimed) {
        chestSource.openingId = NewReceiptId();
        PurchasedChests::Add({static_cast<int>(ChestTypeOf(type)), chestSource.FromCarousel,
                              chestSource.itemInstance, chestSource.openingId});
    }
    LootChestSeq::Instance->Show(ChestTypeOf(type));
}

void LootChest::SpawnBufferedChest(const std::string& type, ChestSource from,
                                   RewardLines bufferedRewards) {
    // Remembered until the player opens the chest, when it decides between the stored list and the
    // server.
    isBuffered = true;
    chestType = type;
    chestSource = std::move(from);
    bufferedRewardsList = std::move(bufferedRewards);
    LootChestSeq::Instance->Show(ChestTypeOf(type));
}

void LootChest::CheckUnclaimPurchasedChest() {
    // Offers the first chest that can be opened and stops, because only one can be held at a time.
    // The next follows when that one closes.
    for (const PurchasedChestData& stored : PurchasedChests::All()) {
        const auto& instance = stored.itemInstance;
        // A stored number that belongs to no chest is passed over, so it does not block the
        // entries behind it.
        if (GetChestType(stored.type).empty()) {
            continue;
        }
        // A carousel's chest without an item is known only by its stored type, so the id is worked
        // out from that number.
        if (stored.FromCarousel && !instance) {
            SpawnCloudChest(
                GetChestType(stored.type),
                {.unclaimed = true, .FromCarousel = true, .openingId = stored.openingId});
            return;
        }
        // A chest that is an item needs its instance id, which is what gets used up. The entry is
        // passed over when that id is empty.
        if (instance && !instance->instanceId.empty()) {
            SpawnCloudChest(instance->itemId, {.unclaimed = true,
                                               .container = instance->instanceId,
                                               .itemInstance = instance,
                                               .openingId = stored.openingId});
            return;
        }
    }
}

void LootChest::OnOpenCloudChest() {
    // The previous contents must go before the flag is raised, or Update would drop them a second
    // time.
    rewardsListDisplay.clear();
    waitToDropRewards = true;
    if (isBuffered) {
        OpenBufferedChest();
    } else {
        PlayFabController::PFC->CloudUnlockContainer(chestType, chestSource);
    }
    // Cleared last, since both ways of opening still read the type or the source.
    chestType.clear();
    chestSource = {};
}

void LootChest::OnOpenServerChestDisplayRewards(RewardLines rewardsList) {
    rewardsListDisplay = std::move(rewardsList);
    // Also for contents that come after a later chest's.
    waitToDropRewards = true;
}

// Reads the numbers from the save as they stand, so it must run before the bookkeeping moves them
// on. A quest counts only while its script is still there.
std::optional<PrebuiltChest> LootChest::CurrentPrebuiltChest() const {
    if (chestSource.quest && chestSource.questScript) {
        return PrebuiltChest{PrebuiltKind::Quest, chestSource.questScript->currentQuestdata.Id};
    }
    if (chestSource.freeChest) {
        return PrebuiltChest{PrebuiltKind::FreeChest, Save().FreeChestProgress};
    }
    if (chestSource.isNetworth) {
        return PrebuiltChest{PrebuiltKind::Networth, Save().NetworthLevel};
    }
    if (chestSource.levelComplete) {
        return PrebuiltChest{PrebuiltKind::Level, Save().PlayerLevel};
    }
    return std::nullopt;
}

void LootChest::OpenBufferedChest() {
    ++Save().LifetimeChestsCollected;
    ++Save().DailyOpenedChests;
    // Comes before the bookkeeping below: if free chest 7 is open, the event raised there moves
    // the progress to 8, and the wrong list would be named. The level is passed along for the same
    // reason.
    if (const std::optional<PrebuiltChest> chest = CurrentPrebuiltChest()) {
        StartRoutine(TakeStoredContents(*chest, Save().PlayerLevel));
    } else {
        // A chest that belongs to none of the four kinds shows the caller's list as it was given.
        OnOpenServerChestDisplayRewards(bufferedRewardsList);
    }

    if (chestSource.quest && chestSource.questScript) {
        CollectQuest();
    }
    if (chestSource.freeChest) {
        ++Save().LifetimeFreeChestsCollected;
        // FreeChests answers this by raising the number, freeing the slot and fetching the next
        // list.
        OnFreeChestCollected.Raise();
    }
    if (chestSource.isNetworth) {
        engine::Find<ProcessBufferedRewards>()->Append(PrebuiltKind::Networth,
                                                       Save().NetworthLevel);
        StartRoutine(engine::Find<Networth>()->CollectNetworthRewardCompleted());
    }
    if (chestSource.levelComplete) {
        // The levels collected so far are read, extended and written back as a whole, so the
        // earlier entries stay.
        auto collected = ReadRuntimeValue<engine::OrderedMap<int, bool>>(levelsCollectedKey);
        collected[Save().PlayerLevel] = true;
        WriteRuntimeValue(levelsCollectedKey, collected);
        PlayFabController::PFC->LevelCompleteCollected.Raise();
    }
}

/// The server grants the list that it drew last, which may be newer than the caller's.
engine::Routine LootChest::TakeStoredContents(PrebuiltChest chest, int level) {
    // Taken out of the member before the wait, because a chest spawned in the meantime would
    // replace it there.
    RewardLines fromCaller = std::move(bufferedRewardsList);
    // Waits frame by frame while this chest's list is being drawn again, so that the old list is
    // not shown for the new one.
    while (engine::Find<BuildBufferedRewards>()->IsRebuilding(chest)) {
        co_await engine::NextFrame{};
    }
    RewardLines stored = StoredRewardLines(chest, level);
    // A stored list that is missing or cannot be read comes back empty, and the caller's list then
    // stands in for it.
    OnOpenServerChestDisplayRewards(stored.empty() ? std::move(fromCaller) : std::move(stored));
}

// The quest script must be there; OpenBufferedChest checks it before the call.
void LootChest::CollectQuest() {
    Quest& quest = *chestSource.questScript;
    Save().QuestStates[Save().PlayerLevel][quest.currentQuestdata.Id] = "Collected";
    quest.SetState();
    ++Save().LifetimeQuests;
    ++Save().DailyCompleteQuests;
    quest.collected = true;
    PlayFabController::PFC->ProductionPowerEvent();
    ReportQuestProgress(quest);
}

void LootChest::ReportQuestProgress(const Quest& quest) const {
    const MagnorClasses::QuestData& data = quest.currentQuestdata;
    const auto stamps = Save().QuestStatData.value_or(Save().PlayerLevel, {});
    if (!stamps.contains(data.Id)) {
        return;
    }
    using Stamp = engine::OrderedMap<std::string, std::string>;
    // Fields that are absent become empty text. Without both a start time and a played time the
    // event is left out, but the quest progress below is still updated.
    const Stamp stamp = engine::TryFromJsonText<Stamp>(stamps.at(data.Id)).value_or(Stamp{});
    const auto started = engine::DateTime::Parse(stamp.value_or("TimeStamp", ""));
    const auto played = engine::ParseDouble(stamp.value_or("ActiveTimePlayed", ""));
    if (started && played) {
        // Sends the time since the quest began and the time played within it: with 500 played now
        // and a stamp of "380", the second is 120.
        PlayFabController::PFC->QuestProgressEvent(
            static_cast<float>((GameHandler::GH->timeNowUTC - *started).TotalSeconds()),
            Save().ActiveTimePlayed - static_cast<float>(*played), data);
    }
    engine::Find<QuestHandler>()->UpdateProgress();
}

void LootChest::Update() {
    // The flag and the contents must both be there. The flag is lowered first, so the list, which
    // stays until the next opening, is dropped only once; an empty list leaves the flag up and the
    // chest waiting.
    if (waitToDropRewards && !rewardsListDisplay.empty()) {
        waitToDropRewards = false;
        StartRoutine(DropRewards(rewardsListDisplay));
    }
}

// Works on its own copy, since the member may change during the wait for the next frame.
engine::Routine LootChest::DropRewards(RewardLines rewards) {
    co_await engine::NextFrame{};
    // Credit fills in the amounts, so it has to run before the save and before the cards are
    // shown.
    std::ranges::for_each(rewards, Credit);
    // The server has granted its share, so a crash must not bring the chest back.
    PlayFabController::PFC->SetUserData(false);
    LootChestSeq::Instance->PopulateLoots(std::move(rewards));
}

void LootChest::CollectAllRewardsButton() {
    AudioPlayer::CollectAllFX();
    // The tiles are gathered before the first click, because a click can remove a tile from the
    // panel.
    std::vector<CloudReward*> tiles = rewardsPanel.FindAll<CloudReward>();
    // The smaller of the two sizes only ever shortens the list: 9 tiles become 6, while 4 stay 4
    // and no null pointers are added.
    tiles.resize(std::min(tiles.size(), tilesCollectedAtOnce));
    for (CloudReward* tile : tiles) {
        tile->onClick();
    }
}

void LootChest::CloseDisplayPanel() {
    rewardDisplay.SetEnabled(false);
}

} // namespace game
