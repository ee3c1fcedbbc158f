/*
 * Runs the free chests from a list of ready times in the save. Once a second the loop tops the
 * list up, counts the chests that are due, looks for the reward list of the current number and
 * redraws the section. A click hands the chest to LootChest, with the stored list or, if that did
 * not come in time, as one to be drawn on opening. The button stays locked until one of the
 * collected or failed methods reports back, and both collected methods end in FinishBooking, which
 * frees the slot and prepares the next chest.
 */
#include "game/rewards/FreeChests.h"

#include "engine/Numbers.h"
#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/rewards/BuildBufferedRewards.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/ProcessBufferedRewards.h"
#include "game/shell/BottomBarController.h"
#include "game/shell/ScriptLocalization.h"
#include "platform/Localization.h"

namespace game {
namespace {

constexpr double chestInterval = 7200;
constexpr int wrapNumber = 100;
constexpr float onDemandAfter = 5;
// The least number of seconds between two requests for the stored lists.
constexpr double rereadInterval = 10;
constexpr const char* initKey = "FreeChestInit";

const TitleTable<engine::OrderedMap<int, std::string>> chestWords("FreeChests");

MagnorClasses::PlayerSave& Save() {
    return *GameHandler::GH->PlayerSave;
}

int Slots() {
    return PlayFabController::PFC->divozodIdorIsActive ? 4 : 2;
}

// A time equal to the present already counts as ready.
int CountReady() {
    return static_cast<int>(std::ranges::count_if(Save().FreeChestTimes, [](engine::DateTime time) {
        return time <= GameHandler::GH->timeNowUTC;
    }));
}

// Negative once the first chest is due. The list must not be empty, so callers check that first.
double SecondsToHead() {
    return (Save().FreeChestTimes.front() - GameHandler::GH->timeNowUTC).TotalSeconds();
}

/// The numbers start over, and the lists that are left must not serve a second time.
void WrapIfDue() {
    if (Save().FreeChestProgress >= wrapNumber) {
        Save().FreeChestProgress = 1;
        GlobalVariables::FreeChestRewards().clear();
        PlayFabController::PFC->SetUserDataFreeChests();
    }
}

} // namespace

FreeChests::FreeChests() {
    // Out of sight until the shop takes it.
    auto& unplaced = Add<ui::Canvas>("unplaced");
    unplaced.SetEnabled(false);
    section.SetParent(unplaced);
    section.SetView("rewards/FreeChestSection");
    freeChestPopUp.SetView("rewards/FreeChestCall");
    maxText.SetActive(false);
    freeChestIcon.SetSprite(ChestSprite(LootChestType::common));
    freeChestPopUp.SetActive(false);
    freeChestCollectButton.SetInteractable(false);
    freeChestCollectButton.Clicked.Subscribe(this, &FreeChests::ClientOnFreeChestClick);
}

void FreeChests::Start() {
    freeChestPopUp.SetParent(engine::Find<BottomBarController>()->bottomPawnShopButton);
    LevelComplete::OnLevelUp.Subscribe(this, &FreeChests::SetChests);
    engine::Find<LootChest>()->OnFreeChestCollected.Subscribe(this,
                                                              &FreeChests::OnFreeChestCollected);
    // The event and the timer run the same loop. It returns at once until loading is complete, so
    // early ticks do no harm.
    GameHandler::GH->LoadingComplete.Subscribe(this, &FreeChests::EntireChestLoop);
    Every(1, [this] { EntireChestLoop(); });
}

void FreeChests::Update() {
    // A chest is due but its list is not at hand. The waiting time adds up frame by frame, and
    // past five seconds the button is released for an on-demand chest.
    if (rewardsList.empty() && !onDemandChest && chestsReady > 0) {
        nextChestTimeText.SetText(ScriptLocalization::Loading___());
        noRewardsTimer += engine::DeltaTime();
        onDemandChest = noRewardsTimer > onDemandAfter;
        freeChestCollectButton.SetInteractable(onDemandChest);
    }
    // The outer test makes the crossing of zero happen once for each countdown, so the server's
    // time is asked for once and not in every frame.
    if (timeLeft > 0) {
        timeLeft -= engine::DeltaTime();
        if (timeLeft <= 0) {
            // The copy of the server's time stands still between saves, and the chest with it.
            GameHandler::GH->GetServerTime(false);
        }
    }
}

void FreeChests::EntireChestLoop() {
    if (!GameHandler::GH->loadingComplete || Save().PlayerLevel < firstLevel) {
        return;
    }
    // On the first pass the count comes from the saved times, so a schedule that is already full
    // skips the countdown below.
    if (std::exchange(initialLoad, false)) {
        chestsReady = CountReady();
    }
    SetChests();
    // With all slots ready there is nothing to count down to. Booking a chest lowers the count and
    // brings this step back.
    if (chestsReady < Slots()) {
        ChestsLoop();
    }
    GetCurrentRewards();
    ClientSetFreeChests();
}

// Does nothing when the schedule is full, so the loop, a level-up and a booking can all call it
// freely.
void FreeChests::SetChests() {
    auto& save = Save();
    auto& times = save.FreeChestTimes;
    const engine::DateTime now = GameHandler::GH->timeNowUTC;
    if (save.PlayerLevel < firstLevel) {
        return;
    }
    if (!save.RuntimeVariables.contains(initKey)) {
        if (!times.empty()) {
            return;
        }
        save.FreeChestProgress = 1;
        // The first chest is a gift: at 12:00 the times become 10:00 and 14:00, so one chest is
        // ready at once and the other is two hours away.
        times = {now.AddSeconds(-chestInterval), now.AddSeconds(chestInterval)};
        save.RuntimeVariables[initKey] = "true";
    }
    // Each new time follows the last one, or the present if that is later, so hours spent with
    // full slots are not saved up. At 12:00 a list left with 14:00 gains 16:00, while one left
    // with 09:00 gains 14:00.
    while (std::ssize(times) < Slots()) {
        times.push_back(
            (times.empty() ? now : std::max(times.back(), now)).AddSeconds(chestInterval));
    }
}

void FreeChests::ChestsLoop() {
    // The schedule is read once for each countdown, and Update then counts down by frame time.
    // FinishBooking clears the flag, so that the next head is read.
    if (!nextChestTsSet && !Save().FreeChestTimes.empty()) {
        // Only a clock that went back puts the next chest so far off.
        if (SecondsToHead() > chestInterval) {
            // The refilled head lies at most one interval ahead, so the test does not trip again
            // on the new list.
            Save().FreeChestTimes.clear();
            SetChests();
        }
        timeLeft = Save().FreeChestTimes.empty() ? 0 : SecondsToHead();
        nextChestTsSet = true;
    }
    // A head that is overdue, or the last frame's subtraction, can leave a negative number, which
    // must not reach the text.
    timeLeft = std::max(timeLeft, 0.0);
    timeTillNextChest = static_cast<float>(timeLeft);
    chestsReady = CountReady();
    nextChestTimeText.SetText(chestsReady > 0 ? "<size=75>" + ScriptLocalization::FREE()
                                              : FormatNextChestText(timeLeft));
}

// Expects at most two hours, since the hour form is given only the minutes beyond the first hour:
// 5400 seconds pass 30. In the same way 90 seconds pass 30 to the form with one minute, and 600
// seconds pass 10 minutes.
std::string FreeChests::FormatNextChestText(double seconds) {
    if (seconds > 3600) {
        return platform::TranslateCount("Next Chest Hour Minutes",
                                        engine::ToInt((seconds - 3600) / 60));
    }
    if (seconds > 60 && seconds < 120) {
        return platform::TranslateCount("Next Chest Minute Seconds",
                                        engine::RoundToInt(seconds - 60));
    }
    if (seconds > 60 && seconds < 3600) {
        return platform::TranslateCount("Next Chest Minutes", engine::RoundToInt(seconds / 60));
    }
    return seconds < 60
               ? platform::TranslateCount("Next Chest Seconds", engine::RoundToInt(seconds))
               : "";
}

void FreeChests::ClientSetFreeChests() {
    const bool isReady = chestsReady > 0;
    // A due chest is not enough to open: either its list must be at hand or the wait for it must
    // have run out.
    const bool canOpen = !rewardsList.empty() || onDemandChest;
    const bool isMaxed = chestsReady >= Slots();
    freeChestIcon.SetSprite(GetChestSprite());
    freeChestCTAIcon.SetSprite(freeChestIcon.Sprite());
    freeChestPopUp.SetActive(isReady);
    section.SetTrait("ready", engine::Trait(isReady));
    freeChestQuantityText.SetText(fmt::format("x{}", chestsReady));
    maxText.SetActive(isMaxed);
    if (isMaxed && canOpen) {
        nextChestTimeText.SetText("<size=75>" + ScriptLocalization::FREE());
    }
    freeChestCollectButton.SetInteractable(isReady && canOpen && !collectingChest);
}

std::string FreeChests::ChestIdOfNumber(int number) {
    // A number that the title table lacks counts as "Common", which gives "common_chest".
    return ChestIdOfWord(chestWords->value_or(number, "Common"));
}

std::string FreeChests::GetChestSprite() const {
    return ChestSprite(ChestTypeOf(ChestIdOfNumber(Save().FreeChestProgress)));
}

void FreeChests::GetCurrentRewards() {
    const int number = Save().FreeChestProgress;
    if (GlobalVariables::FreeChestRewards().contains(number)) {
        // The list is kept until booking clears it, so it is fetched once for each chest. If it
        // reads as empty, the next pass tries again and the on-demand timer keeps running. The
        // level 0 is not used for a free chest.
        if (rewardsList.empty()) {
            rewardsList = StoredRewardLines({PrebuiltKind::FreeChest, number}, 0);
        }
        return;
    }
    rewardsList.clear();
    // The loop comes by every second, so the number is remembered to keep it from being queued for
    // the builder again and again.
    if (std::ranges::count(calledToBuild, number) == 0) {
        calledToBuild.push_back(number);
        engine::Find<BuildBufferedRewards>()->freeChestsToBuild.push_back(number);
    }
    // The flag holds back further requests until the timer lowers it, so the lists are read at
    // most once in ten seconds while one is awaited.
    if (!std::exchange(retrievingRewardsData, true)) {
        PlayFabController::PFC->GetBufferedRewardsData();
        After(rereadInterval, [this] { retrievingRewardsData = false; });
    }
}

void FreeChests::ClientOnFreeChestClick() {
    // Checked again here, because the state may have changed since the button was last redrawn.
    if (chestsReady <= 0 || collectingChest || (!onDemandChest && rewardsList.empty())) {
        return;
    }
    collectingChest = true;
    noRewardsTimer = 0;
    const int number = Save().FreeChestProgress;
    LootChest& lootChest = *engine::Find<LootChest>();
    if (onDemandChest) {
        // The id is made from the lifetime count, for example "free-12". While that count stands
        // still, a new try after a failure carries the same id, so the server can tell that it is
        // the same chest.
        lootChest.SpawnCloudChest(
            ChestIdOfNumber(number),
            {.spinWheel = true,
             .onDemand = true,
             .openingId = fmt::format("free-{}", Save().LifetimeFreeChestsCollected)});
    } else {
        lootChest.SpawnBufferedChest(ChestIdOfNumber(number),
                                     {.freeChest = true, .questId = std::to_string(number)},
                                     rewardsList);
        HideShop();
    }
}

void FreeChests::HideShop() {
    // Climbs from the section to the nearest window around it; a parent that is no window gives
    // null and the climb goes on. Without such a window nothing is hidden.
    for (engine::Node* node = section.Parent(); node && !hiddenShop; node = node->Parent()) {
        hiddenShop = dynamic_cast<ui::Window*>(node);
    }
    if (hiddenShop) {
        hiddenShop->SetEnabled(false);
    }
}

void FreeChests::OnFreeChestCollected() {
    // The number must be passed on before it is raised, since it names the chest that was just
    // opened.
    engine::Find<ProcessBufferedRewards>()->Append(PrebuiltKind::FreeChest,
                                                   Save().FreeChestProgress);
    ++Save().FreeChestProgress;
    WrapIfDue();
    FinishBooking();
}

void FreeChests::OnDemandFreeChestCollected() {
    WrapIfDue();
    ++Save().FreeChestProgress;
    FinishBooking();
}

void FreeChests::OnDemandFreeChestFailed() {
    // The on-demand flag stays set, so the next pass of the loop makes the button clickable again
    // without a new wait.
    collectingChest = false;
}

void FreeChests::FinishBooking() {
    auto& times = Save().FreeChestTimes;
    if (!times.empty()) {
        // The head is the chest that was opened. It has to go before SetChests runs, or there
        // would be no free slot to fill.
        times.erase(times.begin());
    }
    nextChestTsSet = collectingChest = onDemandChest = false;
    rewardsList.clear();
    // Lowered at once so that the display need not wait for a recount. It also takes the count
    // below the number of slots, which lets ChestsLoop count again.
    --chestsReady;
    SetChests();
    FreeChestCollected.Raise();
    // The handle is emptied as it is read, so the window is shown again once. It is empty after an
    // on-demand chest, which leaves the shop in place.
    if (const auto shop = std::exchange(hiddenShop, {})) {
        shop->SetEnabled(true);
    }
}

} // namespace game
