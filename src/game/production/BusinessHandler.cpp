/*
 * Creates the production lines at scene start and links them into one chain per building. The
 * order in Start matters: states must exist before lines can be matched to them, and all lines
 * must exist before neighbours can be looked up. The lines are initialised only after that, and
 * the loaded flags go up last. From then on a timer recounts the unlocked lines and announces each
 * count.
 */
#include "game/production/BusinessHandler.h"

#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/StepsTogether.h"
#include "game/production/Business.h"
#include "game/production/Surroundings.h"

namespace game {
namespace {

/// A save with fewer states is from before the third building.
constexpr size_t fewestUsableStates = 30;
constexpr double recountInterval = 2;

MagnorClasses::BusinessState FreshState(const MagnorClasses::BusinessData& line) {
    MagnorClasses::BusinessState state;
    state.Id = line.Id;
    state.Name = line.Name;
    state.Type = line.Type;
    state.State = line.Id == 1 ? Business::Unlocked : Business::StandingBy;
    state.IsHidden = line.Id != 1;
    state.IsLocked = line.Id != 1;
    state.CurrentProduction = line.BaseProduction;
    state.CurrentSpeed = line.BaseSpeed;
    state.CurrentMagicPower = Surroundings::Tables().BaseProductionMagicMultiplier;
    return state;
}

} // namespace

void BusinessHandler::Start() {
    standbyPanel.SetEnabled(false);
    LoadBusinessStates();
    LoadBusinesses();
    AssignReferences();
    Business::HearTogether(*this);
    for (Business* line : Businesses) {
        line->BusinessInit();
    }
    // Counted once before the flags are set, so whoever waits for them does not read zeros until
    // the first timer run.
    CountLoadedBusinesses();
    businessesLoaded = true;
    GameHandler::GH->businessesLoaded = true;
    Every(recountInterval, [this] { CountLoadedBusinesses(); });
}

void BusinessHandler::LoadBusinessStates() {
    const PlayFabController& gateway = *PlayFabController::PFC;
    // The saved states are taken whole or not at all: with 29 of them every line starts fresh,
    // with 30 the saved list is used as it is.
    if (gateway.BusinessStates.size() >= fewestUsableStates) {
        BusinessStates = gateway.BusinessStates;
        return;
    }
    for (const auto& line : gateway.BusinessDataList()) {
        BusinessStates.push_back(FreshState(line));
    }
}

void BusinessHandler::LoadBusinesses() {
    Add<StepsTogether<Business>>("lineSteps", Businesses);
    for (const auto& definition : PlayFabController::PFC->BusinessDataList()) {
        const Building* building = FindBuilding(definition.Type);
        // Ids repeat across buildings, so a state matches only when the type agrees as well.
        const auto state = std::ranges::find_if(BusinessStates, [&definition](const auto& saved) {
            return saved.Id == definition.Id && saved.Type == definition.Type;
        });
        if (!building || state == BusinessStates.end()) {
            engine::LogError("Business or Business State was null");
            continue;
        }
        Business& line = standbyPanel.Add<Business>(definition.Name, definition, *building);
        line.BusinessState = *state;
        Businesses.push_back(&line);
    }
}

void BusinessHandler::AssignReferences() {
    resourceA1 = FindLine("A", 1);
    resourceB1 = FindLine("B", 1);
    resourceC1 = FindLine("C", 1);
    for (Business* line : Businesses) {
        const auto& definition = line->ThisBusiness;
        line->previousBusiness = FindLine(definition.Type, definition.Id - 1);
        line->nextBusiness = FindLine(definition.Type, definition.Id + 1);
        if (definition.Id > 1 && !line->previousBusiness) {
            engine::LogError(definition.Name + " no previous assigned.");
        }
        if (definition.Id < Building::linesEach && !line->nextBusiness) {
            engine::LogError(definition.Name + " no next assigned.");
        }
    }
}

void BusinessHandler::CountLoadedBusinesses() {
    // Cleared first, as the loop adds to the counts and would otherwise pile each recount on the
    // last.
    loadedBusinesses = {};
    for (const Business* line : Businesses) {
        // The comparison adds 1 for an unlocked line and 0 for one in another state.
        loadedBusinesses[line->building.index] += line->BusinessState->State == Business::Unlocked;
    }
    BusinessesCounted.Raise();
}

Business* BusinessHandler::FindLine(std::string_view name) const {
    const auto found = std::ranges::find_if(
        Businesses, [name](const Business* line) { return line->ThisBusiness.Name == name; });
    return found == Businesses.end() ? nullptr : *found;
}

Business* BusinessHandler::FindLine(std::string_view type, int id) const {
    // Both parts are needed, since each building has its own line with a given Id. Callers must
    // handle null.
    const auto found = std::ranges::find_if(Businesses, [type, id](const Business* line) {
        return line->ThisBusiness.Id == id && line->ThisBusiness.Type == type;
    });
    return found == Businesses.end() ? nullptr : *found;
}

} // namespace game
