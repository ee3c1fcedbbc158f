/*
 * Turns the queue of ready times in the event save into a count of ready chests, a countdown and
 * the state of a button. Init waits for the event to load, repairs the save, then runs
 * EntireChestLoop at once and every second: it tops up the queue, moves the countdown on and
 * redraws. chestsReady starts at 0 and is counted up again from the front of the queue, so
 * times[chestsReady] is the next chest to wait for. A tap passes the chest to the chest service,
 * whose events end the collection.
 */
#include "game/event/features/chests/EventFreeChests.h"

#include "engine/World.h"
#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/features/chests/EventChestLook.h"
#include "game/event/features/chests/EventLootChest.h"
#include "game/rewards/FreeChests.h"
#include "game/shell/ScriptLocalization.h"

namespace game {
namespace {

constexpr double chestSpacing = 7200;
constexpr int lastProgress = 99;

const TitleTable<engine::OrderedMap<int, std::string>> chestWords("FreeChestsEvents");

EventPlayerSave& EventSave() {
    return *EventGameHandler::eGameHandler->eventPlayerSave;
}

engine::DateTime Now() {
    return engine::DeviceUtcNow();
}

std::string FreeText() {
    return "<size=75>" + ScriptLocalization::FREE();
}

} // namespace

EventFreeChests::EventFreeChests() {
    window.SetEnabled(false);
    maxText.SetActive(false);
    freeChestPopUp.SetActive(false);
    freeChestButton.Clicked.Subscribe(this, &EventFreeChests::ClientOnFreeChestClick);
}

void EventFreeChests::Start() {
    lootChest = engine::Find<EventLootChest>();
    StartRoutine(Init());
}

engine::Routine EventFreeChests::Init() {
    while (!EventGameHandler::eGameHandler->loadingComplete) {
        co_await engine::NextFrame{};
    }
    EventPlayerSave& save = EventSave();
    if (save.FreeChestProgress < 1 || save.FreeChestProgress > lastProgress + 1) {
        save.FreeChestProgress = 1;
    }
    // The flag keeps a queue that was emptied later from getting another chest that is ready at
    // once; SetChests refills such a queue with times that lie ahead.
    if (save.FreeChestTimes.empty() && !save.FreeChestInitialized) {
        const engine::DateTime now = Now();
        save.FreeChestTimes =
            Slots() == 4
                ? std::vector{now.AddSeconds(-chestSpacing), now.AddSeconds(chestSpacing),
                              now.AddSeconds(2 * chestSpacing), now.AddSeconds(3 * chestSpacing)}
                : std::vector{now, now.AddSeconds(chestSpacing)};
        engine::Log(fmt::format("Free Chests initialized: {}", save.FreeChestTimes.size()));
        save.FreeChestInitialized = true;
    }
    SetChests();
    if (lootChest) {
        lootChest->OnFreeChestCollected.Subscribe(this, &EventFreeChests::OnFreeChestCollected);
        // A refused or unanswered opening must not keep the next chest from being tapped.
        lootChest->OnFreeChestFailed.Subscribe(this, [this] { collectingChest = false; });
        // A chest whose answer a restart cut off is still being opened.
        collectingChest = lootChest->HoldsFreeChest();
    }
    window.SetEnabled(true);
    EntireChestLoop();
    Every(1, [this] { EntireChestLoop(); });
}

int EventFreeChests::Slots() const {
    return PlayFabController::PFC->divozodIdorIsActive ? 4 : 2;
}

void EventFreeChests::SetChests() {
    auto& times = EventSave().FreeChestTimes;
    const engine::DateTime now = Now();
    // New times follow the last queued one if it is still ahead, else the present. With two slots
    // and one time left at 14:00, the next is 16:00; if that time has passed and it is now 15:00,
    // the next is 17:00.
    const engine::DateTime base = !times.empty() && times.back() > now ? times.back() : now;
    // A queue made with the pass keeps its four when the pass is gone.
    if (std::ssize(times) < Slots()) {
        for (int step = 1; std::ssize(times) < Slots(); ++step) {
            times.push_back(base.AddSeconds(step * chestSpacing));
        }
    }
}

void EventFreeChests::EntireChestLoop() {
    SetChests();
    // Each pass makes at most one chest ready, so after a start with two past times the count
    // reaches 2 on the second pass, a second later.
    if (chestsReady < Slots()) {
        ChestsLoop();
    }
    SetCTA();
    ClientSetFreeChests();
}

void EventFreeChests::ChestsLoop() {
    auto& times = EventSave().FreeChestTimes;
    if (!nextChestTsSet) {
        if (chestsReady >= std::ssize(times)) {
            SetChests();
            return;
        }
        // The clock is read once per chest; after that the countdown loses 1 per pass. A time
        // already past gives zero or less, and the chest is ready in the same pass.
        timeLeft = (times[static_cast<size_t>(chestsReady)] - Now()).TotalSeconds();
        nextChestTsSet = true;
    }
    timeLeft -= 1;
    if (timeLeft <= 0) {
        ++chestsReady;
        nextChestTsSet = false;
    }
    nextChestTimeText.SetText(
        chestsReady > 0 ? FreeText() : FreeChests::FormatNextChestText(std::max(timeLeft, 0.0)));
    if (times.empty()) {
        SetChests();
    }
}

void EventFreeChests::ClientSetFreeChests() {
    const bool isReady = chestsReady > 0;
    const bool isMaxed = chestsReady >= Slots();
    freeChestIcon.SetSprite(GetChestImageName());
    freeChestQuantityText.SetText(fmt::format("x{}", chestsReady));
    window.SetTrait("ready", engine::Trait(isReady));
    maxText.SetActive(isMaxed);
    if (isMaxed) {
        nextChestTimeText.SetText(FreeText());
    }
    freeChestButton.SetInteractable(isReady && !collectingChest);
}

void EventFreeChests::SetCTA() {
    freeChestPopUp.SetActive(chestsReady > 0);
    freeChestCTAIcon.SetSprite(GetChestImageName());
}

std::string EventFreeChests::ChestIdOfNumber(int number) {
    if (!chestWords->contains(number)) {
        return "common_chest";
    }
    constexpr std::string_view words[]{"Common", "Uncommon", "Epic", "Legendary", "Blueprints"};
    const std::string& word = chestWords->at(number);
    return std::ranges::count(words, word) > 0 ? ChestIdOfWord(word) : "";
}

std::string EventFreeChests::GetChestImageName() const {
    return EventChestLook::ChestSprite(ChestTypeOf(ChestIdOfNumber(EventSave().FreeChestProgress)));
}

void EventFreeChests::ClientOnFreeChestClick() {
    if (chestsReady <= 0 || collectingChest) {
        engine::Log(fmt::format(
            "Free Chest - Client On Free Chest Click - Collection Blocked: {0} bool? {1}",
            chestsReady, collectingChest));
        return;
    }
    // Set before the chest is handed over, so that a second tap is refused and the grant is
    // recognised as this button's.
    collectingChest = true;
    ClientSetFreeChests();
    GrantEventChest(ChestIdOfNumber(EventSave().FreeChestProgress), {.freeChest = true});
}

/// Only a chest that the button opened moves the counter on: another feature's chest that
/// carries the free flag must not use up a free chest.
void EventFreeChests::OnFreeChestCollected() {
    if (!collectingChest) {
        return;
    }
    EventPlayerSave& save = EventSave();
    // Progress runs from 1 to 99 and starts over: 98 becomes 99, and 99 becomes 1.
    save.FreeChestProgress =
        save.FreeChestProgress + 1 >= lastProgress + 1 ? 1 : save.FreeChestProgress + 1;
    chestsReady = std::max(chestsReady - 1, 0);
    // The front time goes together with one ready chest, which keeps times[chestsReady] on the
    // first chest not yet ready: with times a and b and one ready, b moves to index 0 as the count
    // drops to 0.
    if (!save.FreeChestTimes.empty()) {
        save.FreeChestTimes.erase(save.FreeChestTimes.begin());
    }
    collectingChest = false;
    nextChestTsSet = false;
    FreeChestCollected.Raise();
}

void EventFreeChests::OnApplicationFocus(bool focused) {
    if (focused) {
        // The countdown counts passes rather than time, so passes missed in the background would
        // leave it too long; the next one measures it from the clock again.
        nextChestTsSet = false;
    }
}

} // namespace game
