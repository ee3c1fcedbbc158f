/*
 * Builds the investments once at the start and then passes time to them. Start launches the
 * building routine and the check that runs every second; OnCreate subscribes to time away and time
 * travel. Time that arrives early waits in AdvanceInvestments until `investmentsInstantiated` is
 * set. The states live in the list shared through GlobalVariables, and the investments and
 * `workerStates` point into it, so its elements must keep their place. RequestSave gathers save
 * requests into a single write.
 */
#include "game/progression/investments/InvestmentsHandler.h"

#include "engine/World.h"
#include "game/backend/Documents.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/StepsTogether.h"
#include "game/production/TimeTravel.h"
#include "game/progression/investments/Investment.h"
#include "game/progression/networth/Networth.h"

namespace game {
namespace {

namespace rules = InvestmentRules;

const TitleTable<std::vector<rules::Data>> definitions("Investments");
constexpr int titleDataRetries = 3;

int PlayerLevel() {
    return GameHandler::GH->PlayerSave->PlayerLevel;
}

/// From level 2 on a save has been written with the whole list in it.
bool StatesAreMissing() {
    // A player at level 1 with an empty list is a normal start: BuildInvestments simply creates
    // fresh states.
    return GlobalVariables::InvestmentStates().size() <= 2 && PlayerLevel() >= 2;
}

// Searches from the back, so of several records with one name the last wins. The pointer leads
// into the given list and holds only while that list is unchanged; null means no match.
template <class Record>
const Record* LastNamed(const std::vector<Record>& records, std::string Record::*field,
                        std::string_view name) {
    const auto found = std::ranges::find(records.rbegin(), records.rend(), name, field);
    return found == records.rend() ? nullptr : &*found;
}

} // namespace

void InvestmentsHandler::OnCreate() {
    GameHandler::GH->TimeAwayPassed.Subscribe(this, [this](double seconds) {
        StartAdvanceInvestments(static_cast<float>(seconds), false);
    });
    engine::Find<TimeTravel>()->OnTimeTravel.Subscribe(this, [this](double seconds) {
        StartAdvanceInvestments(static_cast<float>(seconds), true);
    });
}

void InvestmentsHandler::Start() {
    StartRoutine(InstantiateInvestments());
    Every(1, [this] { MonitorInvestments(); });
}

engine::Routine InvestmentsHandler::InstantiateInvestments() {
    while (!GameHandler::GH->loadingComplete && !PlayFabController::PFC->titleDataIsLoaded) {
        co_await engine::NextFrame{};
    }
    if (StatesAreMissing()) {
        PlayFabController::PFC->titleDataIsLoaded = false;
        // Set before the read starts, because the callbacks clear it. Raised afterwards, it could
        // overwrite an answer that had already come, and the loop below would never end.
        WaitForTitleData = true;
        ReloadTitleData();
        while (WaitForTitleData) {
            co_await engine::NextFrame{};
        }
        // Should every read have failed, the tables from the loading still stand.
        PlayFabController::PFC->titleDataIsLoaded = true;
        PlayFabController::PFC->SendErrorToDiscord(
            fmt::format("Investment handler was unable to find states, and will be rebuilding. "
                        "StatesCount: {} PlayerLevel: {}",
                        GlobalVariables::InvestmentStates().size(), PlayerLevel()),
            "Investments");
    }
    BuildInvestments();
    // Set only after every investment exists, as AdvanceInvestments takes it as leave to go
    // through the list.
    investmentsInstantiated = true;
    StartRoutine(engine::Find<Networth>()->BuildRanks());
}

void InvestmentsHandler::ReloadTitleData() {
    const auto failed = [this](const platform::BackendError&) {
        // Counting from 0, this allows 3 retries after the first read, so 4 reads at most.
        if (titledataRetry < titleDataRetries) {
            engine::LogError(fmt::format("Retry GetTitleData:{}", ++titledataRetry));
            ReloadTitleData();
            return;
        }
        PlayFabController::PFC->SendErrorToDiscord(
            fmt::format("GetTitleData retry exceeded in InvestmentHandler:{}", titledataRetry),
            "GetTitleData");
        // Giving up has to release the waiting routine too, or the investments would never be
        // built.
        WaitForTitleData = false;
    };
    PlayFabController::PFC->GetTitleData(
        this, [this] { WaitForTitleData = false; }, failed);
}

void InvestmentsHandler::BuildInvestments() {
    Add<StepsTogether<Investment>>("investmentSteps", Investments);
    std::vector<rules::State>& states = GlobalVariables::InvestmentStates();
    // The shared list is emptied and refilled in the order of Names(). Saved states with a name
    // that is not in Names() drop out, and duplicates shrink to the last one.
    const std::vector<rules::State> saved = std::exchange(states, {});
    // The investments refer to their states, so the list must never move.
    states.reserve(rules::Names().size());
    bool errorSent = false;
    for (const std::string_view name : rules::Names()) {
        const rules::Data* data = LastNamed(*definitions, &rules::Data::DisplayName, name);
        const rules::State* state = LastNamed(saved, &rules::State::Name, name);
        if (!data) {
            engine::LogError(fmt::format("The investment {} has no definition", name));
            if (state) {
                // The saved progress is kept in the list although no investment is made from it,
                // so it is not lost while the definition is absent.
                states.push_back(*state);
            }
            continue;
        }
        // Reported once per build, however many states are lacking; each of them is still created
        // afresh below.
        if (!state && PlayerLevel() >= 2 && !std::exchange(errorSent, true)) {
            PlayFabController::PFC->SendErrorToDiscord(
                fmt::format("Player level: {} did not find state for {} rebuilding State (ONLY 1 "
                            "ERROR FIRING LIKELY MORE STATES MISSING)",
                            PlayerLevel(), name),
                "Investments");
        }
        states.push_back(state ? *state : rules::FreshState(*data));
        // The investment is given the element inside the shared list, so its changes land directly
        // in what gets saved.
        Investments.push_back(&content.Add<Investment>(std::string(name), *data, states.back()));
        if (facesWanted) {
            Investments.back()->MakeFace();
        }
        if (data->Target == "Workers") {
            workerStates.push_back(&states.back());
        }
    }
}

// Null when no investment was built under that name, which includes names without a definition.
Investment* InvestmentsHandler::FindInvestment(std::string_view name) const {
    const auto found = std::ranges::find(Investments, name, &Investment::InvestmentName);
    return found == Investments.end() ? nullptr : *found;
}

// Adds up the owned investments that target the workers and are running, which a progress above 0
// shows. Multipliers of 10 and 15 give 25 percent, returned as 0.25.
double InvestmentsHandler::WorkersShare() const {
    double percent = 0;
    for (const rules::State* state : workerStates) {
        if (state->State == rules::owned && state->CurrentProgress > 0) {
            percent += state->CurrentMultiplier;
        }
    }
    return percent / 100;
}

void InvestmentsHandler::StartAdvanceInvestments(float timeToAdvance, bool isTimeTravel) {
    StartRoutine(AdvanceInvestments(timeToAdvance, isTimeTravel));
}

engine::Routine InvestmentsHandler::AdvanceInvestments(float timeToAdvance, bool isTimeTravel) {
    // Time away can be announced before the investments exist. The routine holds the amount until
    // they do, instead of losing it.
    while (!investmentsInstantiated) {
        co_await engine::NextFrame{};
    }
    for (Investment* investment : Investments) {
        investment->AdvanceProgress(timeToAdvance, isTimeTravel);
    }
}

void InvestmentsHandler::RequestSave() {
    // Only the first request schedules a write; further ones before it runs are covered by it.
    if (!std::exchange(saveRequested, true)) {
        engine::Defer(this, [this] {
            // Lowered before the write, so that a request made from then on schedules a new one.
            saveRequested = false;
            PlayFabController::PFC->SetUserData(false);
        });
    }
}

} // namespace game
