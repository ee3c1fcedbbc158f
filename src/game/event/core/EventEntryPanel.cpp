/*
 * Decides in every update whether the bottom bar offers the event, and keeps the panel's countdown
 * and enter button in step with the event calendar. The reward tiles are built when the panel
 * opens and dropped when it closes, while the texts are rewritten only when the value behind them
 * changes. The calendar and the data holder may be absent, so they are tested before use.
 */
#include "game/event/core/EventEntryPanel.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/Cards.h"
#include "game/core/GameHandler.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventDataHolder.h"
#include "game/rewards/tiles/CloudReward.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/BottomBarController.h"
#include "platform/Localization.h"

#include <cmath>

namespace game {
namespace {

// Pairs an item with the rarity its tile is drawn in, since the track's rewards carry no rarity of
// their own.
struct Shown {
    std::string_view itemId;
    std::string_view rarity;
};

/// The track's rewards that the panel adds up, in the order it shows them.
constexpr Shown trackRewards[] = {
    {"diamond_chest", "legendary"},   {"diamonds", "legendary"}, {"cash", "legendary"},
    {"legendary_chest", "legendary"}, {"epic_chest", "epic"},    {"uncommon_chest", "uncommon"},
    {"common_chest", "common"},
};

} // namespace

EventEntryPanel::EventEntryPanel() : Window("event/EventEntry", ui::Layer::Popup) {
    AddCloseButton([this] { CloseMainEventEnter(); });
    enterButton.Clicked.Subscribe(this, [] {
        AudioPlayer::standardClickFX();
        EventController::Instace->LoadCurrentEventScene();
    });
}

void EventEntryPanel::Start() {
    const auto& bar = engine::Find<BottomBarController>();
    // Both stay hidden until ShowButton finds that the event can be offered.
    bar->mainEventAccessButton.SetActive(false);
    bar->mainEventTimeText.SetActive(false);
    bar->mainEventAccessButton.Clicked.Subscribe(this, [this] {
        AudioPlayer::standardClickFX();
        OpenMainEventEnter();
    });
}

void EventEntryPanel::OpenMainEventEnter() {
    BuildEventRewards();
    SetEnabled(true);
}

void EventEntryPanel::CloseMainEventEnter() {
    SetEnabled(false);
    milestones.DestroyChildren();
    firstPlace.DestroyChildren();
}

// Clears both rows before anything else, so that a second call adds no duplicates and missing
// event data leaves them empty.
void EventEntryPanel::BuildEventRewards() {
    milestones.DestroyChildren();
    firstPlace.DestroyChildren();
    const auto& calendar = EventController::Instace;
    if (!calendar || !calendar->CurrentEvent || !EventDataHolder::EDH) {
        return;
    }
    const auto& track = EventDataHolder::EDH->ThisEventData().ProgressRewards;
    for (const Shown& shown : trackRewards) {
        // Milestones with the same item share one tile: diamonds of 50 and 100 show as 150. An
        // item the track does not hold gets no tile.
        double total = 0;
        for (const auto& reward : track) {
            total += reward.ItemId == shown.itemId ? reward.Quantity : 0;
        }
        if (total > 0) {
            auto& tile = milestones.Add<CloudReward>(std::string(shown.itemId));
            tile.displayOnly = true;
            tile.Set(std::string(shown.itemId), total, std::string(shown.rarity));
        }
    }
    for (const auto& rank : calendar->CurrentEvent->Ranks) {
        // Only the rank titled exactly "1st" is shown.
        if (rank.Title != "1st") {
            continue;
        }
        for (const auto& reward : rank.Rewards) {
            // Rewards that name a card are left out; the row shows the other items.
            if (FindCard(reward.ItemName)) {
                continue;
            }
            auto& tile = firstPlace.Add<CloudReward>(reward.ItemName);
            tile.displayOnly = true;
            tile.Set(reward.ItemName, reward.Quantity, reward.Rarity);
        }
    }
}

// Every condition must hold at once, so the button also goes away when the event finishes or the
// main game is not fully loaded. The pointers are tested before what they lead to.
void EventEntryPanel::ShowButton() {
    const auto& calendar = EventController::Instace;
    const auto& root = GameHandler::GH;
    const auto& bar = engine::Find<BottomBarController>();
    // A known event that has not ended wins the button; an absent one never does.
    const bool offered = calendar && calendar->init && calendar->CurrentEvent &&
                         !calendar->isFinished && root && root->loadingComplete &&
                         root->PlayerSave->PlayerLevel >= eventLevel;
    bar->mainEventAccessButton.SetActive(offered);
    bar->mainEventTimeText.SetActive(offered);
    // The key is exchanged only while the button is offered, so a change that happens while it is
    // hidden is still noticed when it returns.
    if (const TimeLeftKey key = calendar ? calendar->TimeTextKey() : TimeLeftKey{};
        offered && std::exchange(shownTimeKey, key) != key) {
        bar->mainEventTimeText.SetText(calendar->TimeText());
    }
    // An open panel does not outlast the offer, which keeps a finished event from being entered
    // through it.
    if (!offered && IsEnabled()) {
        CloseMainEventEnter();
    }
}

void EventEntryPanel::Update() {
    // Runs before the test for an open panel, because the bar's button has to follow the calendar
    // while the panel is closed.
    ShowButton();
    const auto& calendar = EventController::Instace;
    if (!IsEnabled() || !calendar || !calendar->CurrentEvent) {
        return;
    }
    eventNameText.SetText(platform::Translate(calendar->CurrentEvent->DisplayName));
    const bool started = calendar->hasStarted;
    // Counts to the end once the event has started and to its start before that. Rounding down
    // makes 59.7 seconds 59, so the texts below change at most once per whole second.
    const int seconds =
        engine::ToInt(std::floor(started ? calendar->timeLeftTillEnd : calendar->timeLeft));
    if (std::exchange(shownSeconds, seconds) != seconds) {
        countdownText.SetText(platform::Translate(started ? "Event Ends In" : "Event Starts In",
                                                  {{"time", calendar->TimeText()}}));
        enterButton.SetText(platform::Translate(started ? "Event Play Now" : "Event Coming Soon"));
    }
    enterButton.SetInteractable(started);
}

} // namespace game
