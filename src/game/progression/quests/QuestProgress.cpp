/*
 * Measures how far a card's quest has come and marks it completed. SetSubscriptions picks, by the
 * quest's type and target, a goal, a function that reads the current amount and the event that
 * announces a change. UpdateProgress then takes off the baseline stored in the quest's state,
 * shows the amount and writes the completed state once the goal is met. ResetProgress decides how
 * a counter quest gets its starting point, by zeroing the counter or by storing that baseline.
 */
#include "engine/Numbers.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/MoneyFormat.h"
#include "game/production/Business.h"
#include "game/production/BusinessCanvasController.h"
#include "game/production/BusinessHandler.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestCounters.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/progression/quests/QuestStates.h"
#include "platform/Localization.h"

namespace game {
namespace {

using Save = MagnorClasses::PlayerSave;

constexpr int ownedState = 2;

/// Something that is either open or not.
struct Unlockable {
    std::string_view target;
    bool Save::*flag;
    // Put on the card in place of an amount; empty when there is nothing to say.
    std::string_view hint;
};

// BuildingB and Extracts read the same flag, as do BuildingC and Munchies, so either name
// completes on the same unlock.
constexpr Unlockable unlockables[] = {
    {"BuildingB", &Save::ResourceBUnlocked, ""},
    {"Extracts", &Save::ResourceBUnlocked, ""},
    {"BuildingC", &Save::ResourceCUnlocked, ""},
    {"Munchies", &Save::ResourceCUnlocked, ""},
    {"TrainOne", &Save::Train1Unlocked, "Unlock Train Station One"},
    {"TrainTwo", &Save::Train2Unlocked, "Unlock Train Station Two"},
    {"TrainThree", &Save::Train3Unlocked, "Unlock Train Station Three"},
};

} // namespace

// Makes a counter quest count from now on. With the counter at 40 and shared with another card, a
// state of "Active" becomes "Active,40"; when the counter later reads 55, UpdateProgress shows 15.
void Quest::ResetProgress(std::string& state) {
    const QuestCounter* counter = CounterRestartedBy(currentQuestdata);
    if (!counter) {
        return;
    }
    Save& save = *GameHandler::GH->PlayerSave;
    // Zeroing a counter that another card follows would take that card's progress away.
    const bool shared =
        std::ranges::any_of(engine::Find<QuestHandler>()->Cards(), [this](const Quest* card) {
            // Only the targets are compared, so cards of different types with one target also
            // count as sharing.
            return card != this && card->currentQuestdata.Target == currentQuestdata.Target;
        });
    if (shared) {
        state += "," + engine::ToText(counter->read(save));
    } else {
        counter->zero(save);
    }
}

void Quest::SetSubscriptions() {
    Save& save = *GameHandler::GH->PlayerSave;
    const MagnorClasses::QuestData& quest = currentQuestdata;
    // Set first because FollowLine and FollowUnlock may replace it with a goal of their own.
    trueGoal = ParseQuestGoal(quest.Goal);

    // Tested before the type, so unlocking a production line goes to FollowLine and not to
    // FollowUnlock.
    if (quest.TargetType == "Business") {
        FollowLine();
    } else if (quest.Type == "Unlock") {
        FollowUnlock();
    } else if (quest.Type == "Own" && quest.Target == "Investments") {
        goalText = quest.Goal;
        measure = [this] { return ownedInvestments; };
        StartRoutine(MonitorOwnedInvestments());
    } else if (const QuestCounter* counter = CounterMeasuredBy(quest)) {
        goalText = quest.Goal;
        // The save is captured by reference and has to outlive this function.
        measure = [&save, counter] { return counter->read(save); };
        (save.*counter->changed).Subscribe(this, &Quest::UpdateProgress);
    }
    // What a chest holds depends on the player's rank.
    save.NetworthLevelChanged.Subscribe(this, [this] { StartRoutine(BuildReward(true)); });
    // Shows the standing amount at once, without waiting for the first event; a goal already met
    // completes here.
    UpdateProgress();
}

void Quest::FollowLine() {
    const MagnorClasses::QuestData& quest = currentQuestdata;
    const Business* line = engine::Find<BusinessHandler>()->FindLine(quest.Target);
    if (line && quest.Type == "Unlock") {
        trueGoal = ParseQuestGoal(line->ThisBusiness.UnlockCost);
        // A line opens through units of the line before it. If the target's UnlockCost is 50, the
        // card follows the previous line's units up to 50.
        line = line->previousBusiness.Get();
    }
    if (!line) {
        return;
    }
    MagnorClasses::BusinessState& state = *line->BusinessState;
    if (quest.Type == "Automate") {
        // Being automated is a yes or no, measured against 1. Without a goalText, ShowProgress
        // leaves the text below in place.
        trueGoal = 1;
        measure = [&state] { return state.Automated.Get(); };
        questProgressText.SetText(platform::Translate("Purchase Manager"));
        state.IsAutomated.Subscribe(this, &Quest::UpdateProgress);
    } else if (quest.Type == "Own" || quest.Type == "Unlock") {
        goalText = MoneyFormat::FormatNumber(trueGoal);
        measure = [&state] { return state.CurrentUnits.Get(); };
        state.CurrentUnitsChanged.Subscribe(this, &Quest::UpdateProgress);
    }
}

void Quest::FollowUnlock() {
    const auto found = std::ranges::find(unlockables, currentQuestdata.Target, &Unlockable::target);
    if (found == std::end(unlockables)) {
        return;
    }
    trueGoal = 1;
    // The flag reads as 0 or 1 against the goal of 1.
    measure = [flag = found->flag] { return *GameHandler::GH->PlayerSave.*flag; };
    questProgressText.SetText(found->hint);
    BusinessCanvasController& buildings = *engine::Find<BusinessCanvasController>();
    buildings.OnResourceBUnlocked.Subscribe(this, &Quest::UpdateProgress);
    buildings.OnResourceCUnlocked.Subscribe(this, &Quest::UpdateProgress);
}

engine::Routine Quest::MonitorOwnedInvestments() {
    while (true) {
        const auto owned = std::ranges::count(GlobalVariables::InvestmentStates(), ownedState,
                                              &MagnorClasses::InvestmentState::State);
        co_await engine::Seconds{1};
        ownedInvestments = static_cast<int>(owned);
    }
}

void Quest::UpdateProgress() {
    std::string* state = StoredState();
    if (!state || *state == QuestState::collected) {
        return;
    }
    // A flag's quest may carry a baseline too, but that is of its building's resource.
    const double amount = measure() - (goalText ? QuestBaseline(*state) : 0);
    // Comes before SetState, since ShowProgress ignores a card whose completed panel is already
    // up.
    ShowProgress(amount);
    // With a baseline of 40 and a goal of 25, a counter at 65 gives 25 / 25 and completes. For a
    // goal of 0, an amount of 0 gives no number and does not complete, while a positive amount
    // does.
    const bool completed = amount / trueGoal >= 1;
    if (!completed) {
        return;
    }
    *state = QuestState::completed;
    Save& save = *GameHandler::GH->PlayerSave;
    if (save.PlayerLevel == 1 && currentQuestdata.Id == 2 && !runOnceTaskComplete) {
        save.FTUESteps["quest_two_complete"] = true;
        PlayFabController::PFC->FTUEEvent("quest_two_complete");
    }
    SetState();
}

void Quest::ShowProgress(double amount) {
    if (shownAmount == amount || completedPanel.IsActiveSelf()) {
        return;
    }
    shownAmount = amount;
    // The bar stops at full while the text keeps the real amount: 30 of 25 fills it to 1 and reads
    // 30 against 25.
    progressSlider.SetValue(static_cast<float>(std::min(amount / trueGoal, 1.0)));
    if (goalText) {
        questProgressText.SetText(MoneyFormat::FormatNumber(amount) + " / " + *goalText);
    }
}

} // namespace game
