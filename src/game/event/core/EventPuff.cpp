#include "game/event/core/EventPuff.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventGameHandler.h"
#include "game/event/core/EventInventory.h"
#include "game/event/core/EventLook.h"
#include "game/event/core/EventUIHandler.h"
#include "game/event/core/EventWorkers.h"
#include "game/rewards/puff/EngagementReward.h"
#include "game/shell/AudioPlayer.h"

namespace game {
namespace {

constexpr double shortestInterval = 60;
constexpr double worthSeconds = 600;

EventPlayerSave& Save() {
    return *EventGameHandler::eGameHandler->eventPlayerSave;
}

struct PuffSpawns {
    std::string LastSet;
    double SpawnTime = shortestInterval;
    ENGINE_RECORD(PuffSpawns, LastSet, SpawnTime);
};

PuffSpawns ReadSpawns() {
    const std::string& text = Save().PuffSpawns;
    // An empty text is a fresh save's: it has no spawns yet.
    if (text.empty()) {
        return {};
    }
    return engine::TryFromJson<PuffSpawns>(engine::ParseJson(text)).value_or(PuffSpawns{});
}

/// "resourceA" to "resourceC", the building of that resource.
const EventBuilding* BuildingOf(const std::string& drop) {
    return drop.size() == 9 && drop.starts_with("resource") ? FindEventBuilding(drop.substr(8))
                                                            : nullptr;
}

/// What line 1 of the building makes in a minute, by the line's own rule.
double PerMinute(const EventBuilding& building) {
    EventGameHandler& root = *EventGameHandler::eGameHandler;
    for (EventBusiness* line : root.eBusinessHandler->Lines()) {
        if (&line->building == &building && line->ThisBusiness.Id == 1 &&
            root.eBusinessHandler->IsUnlocked(building)) {
            return line->GetProduction(false) * (60 / line->GetSpeed());
        }
    }
    return 0;
}

} // namespace

void EventPuffReward::onClick() {
    PlayTapSounds();
    EventGameHandler::eGameHandler->ePuff->OnDropClaimed(rewardType, quantity);
    Destroy();
}

EventPuff::EventPuff() : Window("rewards/puff/FlyingBonus", ui::Layer::Floating) {
    dragon.SetActive(false);
    dragon.Clicked.Subscribe(this, &EventPuff::OnDragonClick);
}

void EventPuff::Start() {
    EventGameHandler::eGameHandler->LoadingComplete.Subscribe(this, [this] {
        // A drop that was caught but not collected waits where it fell.
        if (const auto& stored = Save().PuffDrop; stored && !stored->empty()) {
            carried = engine::TryFromJson<PuffDrop>(engine::ParseJson(*stored));
            if (carried) {
                PresentDrop();
            }
        }
    });
}

double EventPuff::StoredInterval() const {
    return PuffInterval(ReadSpawns().SpawnTime, Save().PlayerLevel, 1);
}

void EventPuff::Update() {
    const EventGameHandler& root = *EventGameHandler::eGameHandler;
    if (dragonActive) {
        // The dragon waits, unseen, while a window covers the event's main screen.
        const auto& windows = EventUIHandler::eUIHandler;
        const bool visible = !windows || windows->MainIsOnTop();
        dragon.SetActive(visible);
        visible ? flight.Play() : void(flight.Pause());
        return;
    }
    if (asking || !root.loadingComplete || puffRewardPanel.ChildCount() > 0) {
        return;
    }
    if (!std::exchange(timerSet, true)) {
        timeTillSpawn = std::min(timeTillSpawn, 0.0) + StoredInterval();
    }
    if ((timeTillSpawn -= engine::DeltaTime()) <= 0) {
        timerSet = false;
        GetPuff();
    }
}

void EventPuff::GetPuff() {
    EventGameHandler& root = *EventGameHandler::eGameHandler;
    const auto& buildings = EventBuildings();
    const engine::Json argument{{"level", Save().PlayerLevel},
                                {"resourceA", PerMinute(buildings[0])},
                                {"resourceB", PerMinute(buildings[1])},
                                {"resourceC", PerMinute(buildings[2])},
                                {"factoryUnlocked", Save().ResourceBUnlocked},
                                {"bakeryUnlocked", Save().ResourceCUnlocked},
                                {"wps", root.eWorkers->totalWPS},
                                {"adReady", false}};
    asking = true;
    PlayFabController::PFC->CallFunction(
        this, "GetEventPuff", argument,
        [this](const platform::FunctionResult& answer) {
            asking = false;
            const auto found = engine::TryFromJson<PuffDrop>(answer.result);
            if (!found || answer.result.value("Status", 0) != 1) {
                return;
            }
            carried = found;
            flight.Kill();
            flight = FlyDragon(*this, dragon, [this] {
                dragonActive = false;
                dragon.SetActive(false);
                carried.reset();
            });
            dragonActive = true;
            dragon.SetActive(true);
        },
        [this](const platform::BackendError&) { asking = false; });
}

void EventPuff::OnDragonClick() {
    flight.Kill();
    dragonActive = false;
    dragon.SetActive(false);
    if (!carried) {
        return;
    }
    EventPlayerSave& save = Save();
    ++save.TotalPuffsCaught;
    save.PuffsCollected += 1;
    PuffSpawns spawns = ReadSpawns();
    spawns.LastSet = EventGameHandler::eGameHandler->timeNowUTC.ToIso();
    spawns.SpawnTime = PuffIntervalAfterCatch(spawns.SpawnTime);
    save.PuffSpawns = engine::ToJsonText(spawns);
    carried->quantity = Worth(carried->drop, carried->quantity);
    save.PuffDrop = engine::ToJsonText(*carried);
    PresentDrop();
}

double EventPuff::Worth(const std::string& drop, double serverQuantity) const {
    if (drop == "workers") {
        return engine::RoundHalfEven(EventGameHandler::eGameHandler->eWorkers->totalWPS *
                                     worthSeconds);
    }
    if (const EventBuilding* building = BuildingOf(drop)) {
        return engine::RoundHalfEven(PerMinute(*building) * worthSeconds / 60);
    }
    return serverQuantity;
}

void EventPuff::PresentDrop() {
    puffRewardPanel.DestroyChildren();
    auto& tile = puffRewardPanel.Add<EventPuffReward>("PuffDrop");
    const EventBuilding* building = BuildingOf(carried->drop);
    tile.Set(carried->drop, carried->quantity, "common");
    if (building) {
        tile.rewardIcon.SetSprite(EventLook::ResourceIcon(building->index));
    }
    tile.SetTrait("glows", engine::Trait(true));
}

void EventPuff::OnDropClaimed(const std::string& drop, double quantity) {
    EventInventory& wallet = *EventGameHandler::eGameHandler->eInventory;
    if (drop == "cash") {
        wallet.AddCash(quantity);
    } else if (drop == "workers") {
        wallet.AddWorkers(quantity);
    } else if (const EventBuilding* building = BuildingOf(drop)) {
        wallet.AddResource(*building, quantity);
    }
    Save().PuffDrop.reset();
    carried.reset();
    // Nothing is granted there: the answer is not read.
    PlayFabController::PFC->CallFunction(this, "GrantEventPuffRewards", nullptr);
    EventGameHandler::eGameHandler->SetUserEventData("PuffCollected");
}

} // namespace game
