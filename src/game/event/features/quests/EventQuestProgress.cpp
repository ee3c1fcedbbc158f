/*
 * Measures how far an event quest has come and marks it completed. `FollowKind` decides from the
 * quest's target and type what the card counts and stores that as the function `measure`, with the
 * goal beside it. `UpdateProgress` calls `measure`, takes off the baseline kept in the quest's
 * state and fills the card's bar and text. `ResetProgress` writes that baseline for quests that
 * follow a counter of the save. `FollowKind` has to run first, because `UpdateProgress` returns
 * early while `measure` is unset.
 */
#include "engine/Numbers.h"
#include "game/core/Formatting.h"
#include "game/core/MoneyFormat.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/features/quests/EventQuest.h"
#include "game/event/features/quests/EventQuestHandler.h"
#include "game/progression/quests/QuestStates.h"
#include "platform/Localization.h"

#include <algorithm>

namespace game {
namespace {

/// A counter of the event save that quests count from their own start. Unlike the main game's,
/// the event never zeroes a counter: every quest keeps its baseline in its state.
struct EventCounter {
    std::string_view target;
    /// Empty when a quest of any kind with this target counts it.
    std::string_view type;
    // A plain function pointer is enough because the lambdas below capture nothing, and it lets
    // the table be constexpr.
    double (*read)(const EventPlayerSave&);
};

// "Cash" has one row for each of two types and none with an empty type, so a cash quest of another
// type finds no counter. Both names of a resource, such as "ResourceA" and "Buds", read the same
// counter.
constexpr EventCounter counters[] = {
    {"Cash", "Collect", [](const EventPlayerSave& s) { return s.CashCollected.Get(); }},
    {"Cash", "Invested", [](const EventPlayerSave& s) { return s.InvestedCash.Get(); }},
    {"Workers", "Invested", [](const EventPlayerSave& s) { return s.InvestedWorkers.Get(); }},
    {"ResourceA", "", [](const EventPlayerSave& s) { return s.ResourceACollected.Get(); }},
    {"Buds", "", [](const EventPlayerSave& s) { return s.ResourceACollected.Get(); }},
    {"ResourceB", "", [](const EventPlayerSave& s) { return s.ResourceBCollected.Get(); }},
    {"Extracts", "", [](const EventPlayerSave& s) { return s.ResourceBCollected.Get(); }},
    {"ResourceC", "", [](const EventPlayerSave& s) { return s.ResourceCCollected.Get(); }},
    {"Munchies", "", [](const EventPlayerSave& s) { return s.ResourceCCollected.Get(); }},
    {"Upgrades", "", [](const EventPlayerSave& s) { return double(s.UpgradesCollected.Get()); }},
    {"Shipments", "", [](const EventPlayerSave& s) { return double(s.ShipmentsCollected.Get()); }},
    {"Puffs", "", [](const EventPlayerSave& s) { return double(s.PuffsCollected.Get()); }},
    {"Cards", "", [](const EventPlayerSave& s) { return double(s.CardsCollected.Get()); }},
};

// The first matching row wins. The result points into the static table, so `FollowKind` may keep
// it inside `measure`.
const EventCounter* CounterOf(const EventQuests::EventQuestData& quest) {
    const auto found = std::ranges::find_if(counters, [&quest](const EventCounter& counter) {
        return counter.target == quest.Target &&
               (counter.type.empty() || counter.type == quest.Type);
    });
    return found == std::end(counters) ? nullptr : found;
}

} // namespace

// A quest without a counter keeps its state untouched. With a counter at 200, the state becomes
// the active word, a comma and 200; a later reading of 350 then counts as 150.
void EventQuest::ResetProgress() {
    std::string* state = StoredState();
    const EventCounter* counter = CounterOf(quest);
    if (!state || !counter) {
        return;
    }
    *state = std::string(QuestState::active) + "," + engine::ToText(counter->read(handler.Save()));
}

void EventQuest::FollowKind() {
    const EventPlayerSave& save = handler.Save();
    EventBusinessHandler* lines = EventGameHandler::eGameHandler->eBusinessHandler.Get();
    trueGoal = ParseQuestGoal(quest.Goal);

    if (quest.TargetType == "Business") {
        EventBusiness* line = lines ? lines->FindLine(quest.Target) : nullptr;
        if (line && quest.Type == "Unlock") {
            // The cost comes from the target line and has to be read before stepping back, because
            // the quest counts the units owned of the line before it. A target with no previous
            // line ends in the warning below.
            trueGoal = ParseScaleText(line->ThisBusiness.UnlockCost);
            line = line->previousBusiness.Get();
        }
        if (!line || !line->BusinessState) {
            // Content names only lines of the event; a stray one stays at 0 and active.
            engine::LogWarning(fmt::format("Event quest {}-{} names no line: {}", quest.Level,
                                           quest.Id, quest.Target));
            return;
        }
        const engine::Handle<MagnorClasses::BusinessState> state = line->BusinessState;
        if (quest.Type == "Automate") {
            isFlag = true;
            // The handle is tested at each call, so a state that has gone reads as 0.
            measure = [state] { return state && state->SpeedTier >= 1 ? 1.0 : 0.0; };
            questProgressText.SetText(platform::Translate("Purchase Manager"));
        } else if (quest.Type == "Own" || quest.Type == "Unlock") {
            goalText = quest.Type == "Own" ? MoneyFormat::FormatNumber(trueGoal) : quest.Goal;
            measure = [state] { return state ? state->CurrentUnits.Get() : 0.0; };
        }
    } else if (const auto building = EventQuests::BuildingOfUnlock(quest)) {
        isFlag = true;
        measure = [&save, building = *building] {
            return (building == 1 ? save.ResourceBUnlocked : save.ResourceCUnlocked) ? 1.0 : 0.0;
        };
    } else if (const EventCounter* counter = CounterOf(quest)) {
        goalText = quest.Goal;
        // The save is held by reference and must stay in place as long as the card measures. Like
        // the units branch, this one also sets `goalText`, which `UpdateProgress` dereferences for
        // every quest that is not a flag.
        measure = [&save, counter] { return counter->read(save); };
    }
    // Any other kind ("Blueprints", the trains) counts nothing here and stays at 0.
}

void EventQuest::UpdateProgress() {
    std::string* state = StoredState();
    // A quest already stored as completed or collected is not measured again, so a count that
    // falls later cannot undo it.
    if (collected || !state || *state == QuestState::completed || *state == QuestState::collected ||
        !measure) {
        return;
    }
    if (isFlag) {
        thisProgress = measure();
        if (thisProgress >= 1) {
            progressSlider.SetValue(1);
        }
    } else {
        double amount = measure() - QuestBaseline(*state);
        if (quest.Type == "Invested") {
            // Rounds to float precision, about seven digits. With a goal of 1,000,000,000, an
            // amount of 999,999,990 rounds up to the goal and completes the quest.
            amount = static_cast<float>(amount);
        }
        // With a baseline of 200, a counter at 350 and a goal of 300, this is 150 / 300 = 0.5. The
        // value may pass 1; the clamp below applies to the bar alone.
        thisProgress = amount / trueGoal;
        progressSlider.SetValue(static_cast<float>(std::clamp(thisProgress, 0.0, 1.0)));
        questProgressText.SetText(MoneyFormat::FormatNumber(amount) + " / " + *goalText);
    }
    completed = thisProgress >= 1;
    // The exchange lets the state be written and `SetState` be called a single time for the card.
    if (completed && !std::exchange(completedDataSet, true)) {
        *state = QuestState::completed;
        SetState();
    }
}

} // namespace game
