/*
 * Applies a skip of some seconds to the economy in one go and then shows the outcome. The
 * inventory's consumed event leads to `TimeTravelGo`, which tells the listeners, has the business
 * changes calculated and adds the workers before it fills in the result. A failed consumption goes
 * straight to `CloseTimeTravelActive`, which also puts the waiting picture back for the next use.
 */
#include "game/production/TimeTravel.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/production/Advisor.h"
#include "game/production/Surroundings.h"
#include "game/production/WorkerDisplay.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/ScriptLocalization.h"
#include "game/shell/UIHandler.h"

namespace game {
namespace {

// The exact comparison works because these whole numbers of seconds have exact doubles: 3600 finds
// the hour, 3601 finds nothing.
std::optional<std::string> LengthLabel(double seconds) {
    const std::pair<double, std::string> labels[] = {{900, "15 minutes"},
                                                     {3600, ScriptLocalization::_1_Hour()},
                                                     {14'400, ScriptLocalization::_4_Hours()},
                                                     {86'400, ScriptLocalization::_1_Day()}};
    for (const auto& [length, label] : labels) {
        if (length == seconds) {
            return label;
        }
    }
    return std::nullopt;
}

} // namespace

TimeTravel::TimeTravel() : Window("production/TimeTravel", ui::Layer::Popup) {
    UIHandler::Register(*this, "Time Travel Active");
    confirmButton.Clicked.Subscribe(this, &TimeTravel::CloseTimeTravelActive);
    SetCloseButton(confirmButton);
    result.SetActive(false);
}

void TimeTravel::Start() {
    Inventory& inventory = *engine::Find<Inventory>();
    inventory.TimeTravelConsumed.Subscribe(this, [this](double seconds) { TimeTravelGo(seconds); });
    inventory.TimeTravelFailed.Subscribe(this, &TimeTravel::CloseTimeTravelActive);
}

void TimeTravel::TimeTravelGo(double time) {
    OnTimeTravel.Raise(time);
    GameHandler::GH->CalculateBusinessChanges(time);
    // The rate is held flat over the whole skip: 5 workers per second for 3600 seconds bring
    // 18,000.
    const double workers = engine::Find<WorkerDisplay>()->totalWPS * time;
    Surroundings::Save().WorkerUnits += workers;

    timeGoneString = LengthLabel(time).value_or(timeGoneString);
    newWorkersText.SetText(MoneyFormat::FormatNumber(workers));
    descriptionText.SetText(
        fmt::format("{} {}, {}", ScriptLocalization::You_were_only_gone_for(), timeGoneString,
                    ScriptLocalization::but_lots_has_changed_around_here__Let_s_get_growin()));
    const int drawn = DrawAdvisorRemark();
    // `exchange` compares with the previous draw and stores the new one in one step; a repeat is
    // drawn once more.
    advisorText.SetText(
        AdvisorRemark(std::exchange(lastGuess, drawn) == drawn ? DrawAdvisorRemark() : drawn));

    SetEnabled(true);
    travelling.SetActive(false);
    result.SetActive(true);
    // Hidden for the first second, so the result can't be confirmed away the moment it appears.
    confirmButton.SetActive(false);
    After(1, [this] { confirmButton.SetActive(true); });
    AudioPlayer::WarpFX();
    PlayFabController::PFC->SetUserData(false);
}

void TimeTravel::CloseTimeTravelActive() {
    TimeTravelGoClosed.Raise();
    SetEnabled(false);
    travelling.SetActive(true);
    result.SetActive(false);
}

} // namespace game
