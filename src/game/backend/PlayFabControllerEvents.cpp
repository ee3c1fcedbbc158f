/*
 * Turns moments of play into named backend events: each sender gathers figures into a JSON body
 * and passes it to SendPlayerEvent, where the write is made. Player figures come mostly from
 * Save(), and production rates from OutputPerSecond(), worked out afresh from the business lines
 * at each call. The two quest events share fields through AddQuestFigures and AddQuestSummary.
 * FTUEEvent alone leaves a trace in the save: it lists a name there once its write has succeeded,
 * and skips names already listed.
 */
#include "game/backend/PlayFabController.h"

#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/Inventory.h"
#include "game/core/MoneyFormat.h"
#include "game/production/BusinessHandler.h"
#include "game/progression/quests/QuestHandler.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

namespace game {
namespace {

using platform::AppVersion;

// The running game's save comes first; while there is no GameHandler, the one the controller holds
// stands in and must be present, as it is not tested. The result is a reference, so what FTUEEvent
// stores through it changes the save itself.
MagnorClasses::PlayerSave& Save() {
    return GameHandler::GH ? *GameHandler::GH->PlayerSave : *PlayFabController::PFC->PlayerSave;
}

// Gives a zero-based index into the array of OutputPerSecond: "C" is 2, "B" is 1 and any other
// type 0. Event keys add 1 to it, so a line of type "B" is reported under R2.
int BuildingOf(const MagnorClasses::BusinessState& line) {
    return line.Type == "C" ? 2 : line.Type == "B" ? 1 : 0;
}

/// What the first line of each building makes in a second.
std::array<double, 3> OutputPerSecond() {
    // Zeroed at the start, so a building without a running first line reports 0, as do all three
    // when there is no BusinessHandler.
    std::array<double, 3> output{};
    if (const auto& lines = engine::Find<BusinessHandler>()) {
        for (const auto& line : lines->BusinessStates) {
            // Testing the speed keeps a zero from being divided by. A production of 30 at a speed
            // of 2 gives 15 a second.
            if (line.Id == 1 && line.CurrentSpeed > 0) {
                output.at(BuildingOf(line)) = line.CurrentProduction / line.CurrentSpeed;
            }
        }
    }
    return output;
}

// Turns rates per second into rates per minute: an output of 15 in the first building becomes 900,
// stored as R1PM in MoneyFormat's form and as R1PMRaw as the plain number.
void AddQuestFigures(engine::Json& body, const MagnorClasses::QuestData& quest) {
    body["QuestId"] = quest.Id;
    body["WPM"] = Save().WorkersPerSecond * 60;
    const auto output = OutputPerSecond();
    for (size_t i = 0; i < output.size(); ++i) {
        body[fmt::format("R{}PM", i + 1)] = MoneyFormat::FormatRecordedNumber(output[i] * 60);
    }
    for (size_t i = 0; i < output.size(); ++i) {
        body[fmt::format("R{}PMRaw", i + 1)] = output[i] * 60;
    }
}

void AddQuestSummary(engine::Json& body, const MagnorClasses::QuestData& quest) {
    body["QuestDescription"] = quest.Type + ' ' + quest.Goal + ' ' + quest.Target;
    body["Sessions"] = Save().Sessions;
    body["TimePlayed"] = Save().ActiveTimePlayed;
}

// A save with no such entry reads as an empty list, and so does text that can't be parsed, so
// callers need no error path.
std::vector<std::string> ReportedSteps() {
    return engine::TryFromJsonText<std::vector<std::string>>(
               Save().RuntimeVariables.value_or("FTUEEvents", "[]"))
        .value_or(std::vector<std::string>{});
}

} // namespace

// `done` may be empty and runs only when the write succeeds. A failure goes to an empty Reply, so
// a caller that must know the event was written has to act in `done`.
void PlayFabController::SendPlayerEvent(const std::string& name, const engine::Json& body,
                                        Done done) {
    platform::Backend().WritePlayerEvent(
        this, name, body, [done](const platform::EmptyResult&) { done ? done() : void(); },
        Reply{});
}

void PlayFabController::UpgradeEvent(const std::string& catalogId, int newLevel) {
    SendPlayerEvent(
        "productionUpgrade_event",
        {{"UpgradeID", catalogId}, {"NewLevel", newLevel}, {"PlayerLevel", Save().PlayerLevel}});
}

void PlayFabController::BuildingUpgradeEvent(const std::string& catalogId, int newLevel,
                                             int cashSpent) {
    // The Inventory is used without a test, so it must exist by now. The braces below make plain
    // numbers of the wallet's values and refuse, at compile time, a conversion that narrows.
    const Inventory& wallet = *engine::Find<Inventory>();
    SendPlayerEvent("building_upgrade_event", {{"PlayerLevel", Save().PlayerLevel},
                                               {"Version", AppVersion()},
                                               {"CatalogId", catalogId},
                                               {"PlayerCashRemaining", double{wallet.Cash}},
                                               {"Diamonds", int{wallet.Diamonds}},
                                               {"CashSpent", cashSpent},
                                               {"CardLevel", newLevel},
                                               {"Sessions", Save().Sessions},
                                               {"TotalTimePlayed", Save().ActiveTimePlayed}});
}

// Needs the quest handler, the inventory and the business handler to exist. Its rates stay per
// second, where the quest events report them per minute.
void PlayFabController::ProductionPowerEvent() {
    const auto output = OutputPerSecond();
    engine::Json body{{"PlayerLevel", Save().PlayerLevel},
                      {"CompletedQuests", engine::Find<QuestHandler>()->levelProgress[0] + 1},
                      {"Cash", double{engine::Find<Inventory>()->Cash}},
                      {"BudsPS", output[0]},
                      {"ExtractsPS", output[1]},
                      {"MunchiesPS", output[2]},
                      {"WPS", Save().WorkersPerSecond},
                      {"TreatmentGroup", treatmentGroup}};
    for (const auto& line : engine::Find<BusinessHandler>()->BusinessStates) {
        // Lines with one unit or none are left out, so a missing key doesn't tell the two apart. A
        // line of type "B" with Id 4 and 25 units is sent as R2P4 with 25.
        if (line.CurrentUnits > 1) {
            body[fmt::format("R{}P{}", BuildingOf(line) + 1, line.Id)] = double{line.CurrentUnits};
        }
    }
    SendPlayerEvent("production_power_event", body);
}

void PlayFabController::TimeTravelEvent(const std::string& type, int minutes) {
    SendPlayerEvent("timeTravel_event",
                    {{"Version", AppVersion()}, {"Type", type}, {"Minutes", minutes}});
}

void PlayFabController::PuffVideoEvent(int playerLevel, const std::string& status,
                                       const std::string& rewardType, double timePlayed) {
    SendPlayerEvent("puff_videoAd_event", {{"Level", playerLevel},
                                           {"Version", AppVersion()},
                                           {"Status", status},
                                           {"RewardType", rewardType},
                                           {"TotalTimePlayed", timePlayed}});
}

void PlayFabController::VideoEvent(int playerLevel, const std::string& videoSource,
                                   const std::string& status, const std::string& message) {
    SendPlayerEvent("videoAd_event", {{"Level", playerLevel},
                                      {"Version", AppVersion()},
                                      {"VideoSource", videoSource},
                                      {"Status", status},
                                      {"Message", message}});
}

// A name may be sent again until a write of it succeeds, because it is listed only in the answer's
// callback.
void PlayFabController::FTUEEvent(const std::string& name) {
    const auto reported = ReportedSteps();
    if (std::ranges::count(reported, name) > 0) {
        return;
    }
    // The step is the place the name would take in the list: with two names stored, this one is
    // step 3.
    SendPlayerEvent("ftue_event",
                    {{"Version", AppVersion()},
                     {"Step", reported.size() + 1},
                     {"Name", name},
                     {"TotalPlayed", Save().ActiveTimePlayed},
                     {"PlayerLevel", Save().PlayerLevel},
                     {"TreatmentGroup", treatmentGroup}},
                    [name] {
                        // The list is read afresh, since other steps may have been stored while
                        // the write was under way, and adding to the earlier copy would drop them.
                        // The second test keeps a name sent twice from being listed twice.
                        if (auto steps = ReportedSteps(); std::ranges::count(steps, name) == 0) {
                            steps.push_back(name);
                            Save().RuntimeVariables["FTUEEvents"] = engine::ToJsonText(steps);
                        }
                    });
}

void PlayFabController::DiamondsSpentEvent(double amount, const std::string& diamondSink) {
    SendPlayerEvent("diamonds_spent", {{"Amount", amount}, {"DiamondSink", diamondSink}});
}

void PlayFabController::LevelCompleteEvent(int level) {
    SendPlayerEvent("level_complete", {{"Level", level}});
}

void PlayFabController::LevelEvent(int level, const std::string& status, int questsCompleted,
                                   double timePlayed) {
    SendPlayerEvent("level_event", {{"Level", level},
                                    {"Version", AppVersion()},
                                    {"Status", status},
                                    {"QuestsCompleted", questsCompleted},
                                    {"TotalTimePlayed", timePlayed},
                                    {"Sessions", Save().Sessions}});
}

// The session count comes from GlobalVariables and the other figures from the caller and the app,
// so this event, unlike most here, reads nothing from Save().
void PlayFabController::LoadEvent(int level, const std::string& type, int questsCompleted,
                                  double timePlayed, const std::string& localSavedTime,
                                  const std::string& localReturnTime, float localTimeGone,
                                  float serverTimeGone) {
    SendPlayerEvent("load_event",
                    {{"Level", level},
                     {"Type", type},
                     {"QuestsCompleted", questsCompleted},
                     {"TotalTimePlayed", timePlayed},
                     {"LocalSavedTime", localSavedTime},
                     {"LocalReturnTime", localReturnTime},
                     {"LocalTimeGone", localTimeGone},
                     {"ServerTimeGone", serverTimeGone},
                     {"ApplicationVersion", AppVersion()},
                     {"Sessions", GlobalVariables::globalVariables()["SessionsCount"]}});
}

void PlayFabController::WindowOpenedEvent(const std::string& window) {
    const Inventory& wallet = *engine::Find<Inventory>();
    engine::Json body{{"PlayerLevel", Save().PlayerLevel},     {"Version", AppVersion()},
                      {"TimePlayed", Save().ActiveTimePlayed}, {"Window", window},
                      {"Cash", double{wallet.Cash}},           {"Diamonds", int{wallet.Diamonds}}};
    // Each stock is sent under its own item id, so an id must differ from the fixed keys above:
    // one named "Cash" would overwrite the wallet's figure.
    for (const TimeTravelStock& stock : wallet.timeTravels) {
        body[stock.itemId] = stock.units;
    }
    SendPlayerEvent("window_opened_event", body);
}

void PlayFabController::DailyLoginClaimedEvent(int day) {
    SendPlayerEvent("daily_login_claimed_event", {{"PlayerLevel", Save().PlayerLevel},
                                                  {"Version", AppVersion()},
                                                  {"Day", day},
                                                  {"AccountStart", CreationDate.ToIso()},
                                                  {"Sessions", Save().Sessions},
                                                  {"TimePlayed", Save().ActiveTimePlayed}});
}

void PlayFabController::QuestProgressEvent(float timeStampChange, float activeChange,
                                           const MagnorClasses::QuestData& quest) {
    engine::Json body{{"PlayerLevel", Save().PlayerLevel}, {"Version", AppVersion()}};
    AddQuestFigures(body, quest);
    body["RealWorldTimeDiff"] = timeStampChange;
    body["ActiveTimePlayedDiff"] = activeChange;
    AddQuestSummary(body, quest);
    SendPlayerEvent("quest_progress_event", body);
}

// Carries the same quest fields as the progress event, without the two time differences.
// InstanceId is always 0 here.
void PlayFabController::QuestStartEvent(const MagnorClasses::QuestData& quest) {
    engine::Json body{
        {"PlayerLevel", Save().PlayerLevel}, {"Version", AppVersion()}, {"InstanceId", 0}};
    AddQuestFigures(body, quest);
    AddQuestSummary(body, quest);
    body["TreatmentGroup"] = treatmentGroup;
    SendPlayerEvent("quest_start_event", body);
}

void PlayFabController::PawnshopEvent(int level, const std::string& type,
                                      const std::string& target) {
    SendPlayerEvent(
        "PawnShop_Event",
        {{"Level", level}, {"Version", AppVersion()}, {"ActionType", type}, {"Target", target}});
}

void PlayFabController::NotificationOpenedEvent(const std::string& channel) {
    SendPlayerEvent("notification_opened_app", {{"Channel", channel}});
}

} // namespace game
