/*
 * Raises the player's event level and shows the popup with the cards that the new level unlocks.
 * Update holds a finished level back until the main view is on top and no chest is pending;
 * SetLevelCompletePanel then counts the level up, raises OnLevelUp, reports the finished level to
 * the backend and starts the cards. The button that ends the popup appears after the last card, or
 * at once when there are none, and its handler resets both flags for the next level.
 */
#include "game/event/features/quests/EventLevelComplete.h"

#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/MoneyFormat.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventTables.h"
#include "game/event/core/EventUIHandler.h"
#include "game/event/features/chests/EventChestLook.h"
#include "game/event/features/chests/EventChestService.h"
#include "game/event/features/quests/EventQuestBook.h"
#include "game/rewards/RewardLook.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Localization.h"

namespace game {
namespace {

constexpr double firstCardSeconds = 1.5;
constexpr double cardSeconds = 0.2;
constexpr double textSeconds = 0.3;

/// A building card ("B1Speed") is epic, a global one ("GPower") legendary, the others common.
std::pair<std::string_view, std::string_view> CardKind(std::string_view id) {
    // The digit must be 1 to 3 and something must follow it: "B1" and "B4Speed" both come out
    // common.
    if (id.size() > 2 && id[0] == 'B' && id[1] >= '1' && id[1] <= '3') {
        return {"epic", "building upgrade"};
    }
    // The capital in second place keeps an id such as "Gold" out of the global cards. The cast is
    // needed because std::isupper is undefined for negative char values.
    if (id.size() > 1 && id[0] == 'G' && std::isupper(static_cast<unsigned char>(id[1]))) {
        return {"legendary", "global upgrade"};
    }
    return {"common", "production upgrade"};
}

/// Output per second of a building's first line; 0 while its speed is not bought.
double FirstLineOutput(EventBusiness* line) {
    if (!line || !line->BusinessState || line->BusinessState->SpeedTier == 0) {
        return 0;
    }
    // A production of 50 with a speed of 2 gives 25.
    return line->GetProduction(false) * static_cast<float>(1 / line->GetSpeed());
}

} // namespace

EventLevelComplete::EventLevelComplete()
    : Window("event/quests/EventLevelComplete", ui::Layer::Popup) {
    SetEnabled(false);
    congratsTextObject.SetActive(false);
    levelUpButton.Clicked.Subscribe(this, &EventLevelComplete::LevelCompleteCollected);
    SetCloseButton(levelUpButton);
}

void EventLevelComplete::Update() {
    if (levelCompleteReady && !levelCompleteActive && EventViewIsMain() && !EventChestPending()) {
        // Both flags change before the panel is built, so one signal raises the level once, and no
        // other starts while the popup is open.
        levelCompleteReady = false;
        levelCompleteActive = true;
        SetLevelCompletePanel();
    }
}

void EventLevelComplete::SetLevelCompletePanel() {
    unlockedCardsContentPanel.DestroyChildren();
    EventPlayerSave& save = *EventGameHandler::eGameHandler->eventPlayerSave;
    // Raised before anything below reads it. Finishing level 4 makes it 5: the title and the cards
    // go by 5, and the summary event subtracts one to report 4.
    ++save.PlayerLevel;
    newCardsText.SetActive(false);
    // Hidden so that the popup is not closed while cards are still being added; each path below
    // brings the button back.
    levelUpButton.SetActive(false);
    AudioPlayer::HolyFX();
    levelUpRankText.SetText(fmt::format("{} {}", platform::Translate("Level"), save.PlayerLevel));
    SetEnabled(true);
    levelCompleteWindow.SetActive(true);
    OnLevelUp.Raise();
    EventLevelSummaryEvent();
    congratsTextObject.SetText(platform::Translate("Event Quests All Levels Complete"));
    congratsTextObject.SetActive(save.PlayerLevel >= EventQuests::finishedLevel);

    std::vector<std::string> cards;
    for (const auto& [id, level] : eventOneData->ItemAvailability) {
        if (level == save.PlayerLevel) {
            cards.push_back(id);
        }
    }
    productionCardGroup.SetActive(!cards.empty());
    if (cards.empty()) {
        levelUpButton.SetActive(true);
    } else {
        StartRoutine(SpawnUnlockedCards(std::move(cards)));
    }
}

// The list is taken by value because the routine outlives the caller's local vector, and a
// reference would dangle after the first wait. With three cards the button appears after 1.5 + 2 ×
// 0.2 + 0.3 = 2.2 s.
engine::Routine EventLevelComplete::SpawnUnlockedCards(std::vector<std::string> cards) {
    co_await engine::Seconds{firstCardSeconds};
    for (const std::string& id : cards) {
        const auto [rarity, title] = CardKind(id);
        auto& card = unlockedCardsContentPanel.Add<ui::Text>(id);
        card.SetText(platform::Translate(title));
        // Pictured as the event's chests picture the same card.
        card.SetTrait("picture", EventChestLook::RewardIcon({id, std::string(rarity), "1"}));
        card.SetTrait("badge", EffectBadge(id));
        card.SetTrait("rarity", std::string(rarity));
        // Comparing addresses finds the last element itself, so the pause is left out after it
        // even if an id occurs twice.
        if (&id != &cards.back()) {
            co_await engine::Seconds{cardSeconds};
        }
    }
    co_await engine::Seconds{textSeconds};
    newCardsText.SetText(platform::Translate("Event New Upgrade Cards"));
    newCardsText.SetActive(true);
    levelUpButton.SetActive(true);
}

void EventLevelComplete::LevelCompleteCollected() {
    SetEnabled(false);
    levelCompleteWindow.SetActive(false);
    // Also drops a signal raised while the popup was open, so that closing it does not lead
    // straight into another level.
    levelCompleteReady = false;
    levelCompleteActive = false;
}

void EventLevelComplete::EventLevelSummaryEvent() {
    const EventGameHandler& root = *EventGameHandler::eGameHandler;
    const EventPlayerSave& save = *root.eventPlayerSave;
    engine::Json body{{"Level", save.PlayerLevel - 1}};
    const std::array<const char*, 3> buildings{"A", "B", "C"};
    for (std::size_t index = 0; index < buildings.size(); ++index) {
        EventBusiness* first = nullptr;
        if (root.eBusinessHandler) {
            // The first line of the type in the handler's order stands for the building. One
            // without a line is reported with an output of 0, so its keys are still present.
            for (EventBusiness* line : root.eBusinessHandler->Lines()) {
                if (line->ThisBusiness.Type == buildings[index]) {
                    first = line;
                    break;
                }
            }
        }
        const double output = FirstLineOutput(first);
        body[fmt::format("Chain{}PPS", buildings[index])] = output;
        // The per-minute value is formatted text, while the per-second one stays a number: 25 a
        // second is formatted from 1500.
        body[fmt::format("Chain{}PM", buildings[index])] = MoneyFormat::FormatNumber(output * 60);
    }
    body["TotalWPS"] = save.WorkersPerSecond;
    body["TotalTimePlayed"] = save.ActiveTimePlayed;
    body["Sessions"] = save.Sessions;
    body["EventStartTime"] = engine::ToJson(save.EventStartTime);
    body["TimeNow"] = engine::ToJson(engine::DeviceUtcNow());
    body["DiamondsSpent"] = save.DiamondsSpent;
    body["HoursTravelled"] = save.TimeTravelHours;
    body["PuffVideosClaimed"] = save.PuffVideosWatched;
    PlayFabController::PFC->SendPlayerEvent("event_level_summary", body);
}

bool EventViewIsMain() {
    const auto& windows = EventUIHandler::eUIHandler;
    // Without a UI handler the view counts as main, so the popup is not held back.
    return !windows || windows->MainIsOnTop();
}

} // namespace game
