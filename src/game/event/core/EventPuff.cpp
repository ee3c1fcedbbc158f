/*
 * Times the event's flying dragon, decides what it carries and credits the drop once tapped.
 * Update counts down to Spawn, which takes the next of the day's video drops or asks the server
 * for a normal one, and StartFlight shows the dragon. A click leads to PresentDrop, directly or
 * through the video offer, and the tile's tap ends in OnDropClaimed. The carried drop, the wait
 * and the day lists are kept in the event save, so a caught drop survives a restart.
 */
#include "game/event/core/EventPuff.h"

#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/PlayerSave.h"
#include "game/event/core/EventBuildings.h"
#include "game/event/core/EventBusiness.h"
#include "game/event/core/EventBusinessHandler.h"
#include "game/event/core/EventController.h"
#include "game/event/core/EventDataHolder.h"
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
constexpr double resetAfterMinutes = 180;
constexpr double leastResourceDrop = 10'000;

// Dereferences both the handler and its save, so both must exist before a call. The reference is
// to the live save, and writing through it changes the save even from const methods.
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
    // Text that does not read as a record falls back to the defaults as well, so a damaged entry
    // costs only the saved wait.
    return engine::TryFromJson<PuffSpawns>(engine::ParseJson(text)).value_or(PuffSpawns{});
}

/// "resourceA" to "resourceC", the building of that resource.
const EventBuilding* BuildingOf(const std::string& drop) {
    // Nine characters are the eight of "resource" plus one letter: "resourceB" looks up "B", while
    // "cash" and "workers" give null. Callers use that null to tell resources from the other
    // drops.
    return drop.size() == 9 && drop.starts_with("resource") ? FindEventBuilding(drop.substr(8))
                                                            : nullptr;
}

/// What line 1 of the building makes in a minute, by the line's own rule.
double PerMinute(const EventBuilding& building) {
    EventGameHandler& root = *EventGameHandler::eGameHandler;
    for (EventBusiness* line : root.eBusinessHandler->Lines()) {
        if (&line->building == &building && line->ThisBusiness.Id == 1 &&
            root.eBusinessHandler->IsUnlocked(building)) {
            // Speed is the seconds of one round here: a production of 50 at speed 3 gives 50 * (60
            // / 3) = 1000 a minute. A locked building falls through to 0.
            return line->GetProduction(false) * (60 / line->GetSpeed());
        }
    }
    return 0;
}

/// The video offer on the event's level, play time and wallet.
PuffVideoOffer::Host VideoOfferHost() {
    // The offer gets functions rather than values, so each call reads the save, clock and wallet
    // as they stand then.
    return {
        .level = [] { return Save().PlayerLevel; },
        .timePlayed = [] { return Save().TimePlayed; },
        .now = [] { return EventGameHandler::eGameHandler->timeNowUTC; },
        .balances =
            [] {
                const EventInventory& wallet = *EventGameHandler::eGameHandler->eInventory;
                return std::vector<std::pair<const char*, double>>{
                    {"cash", wallet.Cash()},
                    {"diamonds", wallet.Diamonds()},
                    {"workers", engine::RoundHalfEven(wallet.Workers())}};
            },
        .registered = false,
    };
}

constexpr int dropsPerHalf = 5;
constexpr size_t mostDropDays = 31;

} // namespace

std::vector<PuffDropsDay> PuffDropDays(engine::DateTime start, engine::DateTime end,
                                       engine::DateTime today) {
    std::vector<PuffDropsDay> days;
    const double length = (end - start).TotalSeconds() / 86400;
    // A started day counts whole: a run of 2.5 days gives days 0, 1 and 2. The cap counts kept
    // entries only, so skipped past days do not use it up.
    for (int day = 0; day < length && days.size() < mostDropDays; ++day) {
        const engine::DateTime date = start.AddDays(day).Date();
        // A day gone by gives nothing any more; a calendar that covers years keeps a month.
        if (date < today.Date()) {
            continue;
        }
        PuffDropsDay& entry = days.emplace_back();
        entry.Date = date;
        for (auto* half : {&entry.AM, &entry.PM}) {
            half->assign(dropsPerHalf, "workers");
            half->insert(half->end(), dropsPerHalf, "cash");
            for (size_t i = 0; i < half->size(); ++i) {
                // Each place swaps with itself or a later one, so places already settled stay put
                // and the five-and-five mix is only reordered.
                std::swap((*half)[i], (*half)[static_cast<size_t>(engine::RandomRange(
                                          static_cast<int>(i), static_cast<int>(half->size())))]);
            }
        }
    }
    return days;
}

void EventPuffReward::onClick() {
    PlayTapSounds();
    // The claim reads this tile's own fields, so Destroy comes after it. Removing the tile also
    // empties the panel, which lets Update start counting again.
    EventGameHandler::eGameHandler->ePuff->OnDropClaimed(rewardType, quantity, video);
    Destroy();
}

EventPuff::EventPuff()
    : Window("rewards/puff/FlyingBonus", ui::Layer::Floating),
      offer(Add<PuffVideoOffer>("ePuffVideoCanvas", VideoOfferHost())) {
    dragon.SetActive(false);
    dragon.Clicked.Subscribe(this, &EventPuff::OnDragonClick);
    offer.passClaimButton.Clicked.Subscribe(this, [this] { DropVideoReward(false); });
}

void EventPuff::Start() {
    // Both steps need the loaded event save, so they wait for this signal rather than running at
    // once.
    EventGameHandler::eGameHandler->LoadingComplete.Subscribe(this, [this] {
        GenerateDrops();
        // A drop that was caught but not collected waits where it fell.
        if (const auto& stored = Save().PuffDrop; stored && !stored->empty()) {
            carried = engine::TryFromJson<PuffDrop>(engine::ParseJson(*stored));
            if (carried) {
                PresentDrop();
            }
        }
    });
}

void EventPuff::GenerateDrops() {
    EventPlayerSave& save = Save();
    const auto& calendar = EventController::Instace;
    // Lists already in the save are kept, because drawing them again would bring back drops
    // already taken. If every day of the run is past, the result is empty and nothing is written.
    if (!save.PuffDropData.empty() || !calendar || !calendar->CurrentSchedule) {
        return;
    }
    const auto start = engine::DateTime::Parse(calendar->CurrentSchedule->StartTime);
    const auto end = engine::DateTime::Parse(calendar->CurrentSchedule->EndTime);
    if (!start || !end) {
        engine::LogError("Event Puff - Puff Drops failed to generate.");
        return;
    }
    save.PuffDropData = PuffDropDays(*start, *end, EventGameHandler::eGameHandler->timeNowUTC);
    if (!save.PuffDropData.empty()) {
        EventGameHandler::eGameHandler->SetUserEventData("EventPuff-Generate");
    }
}

std::vector<std::string>* EventPuff::TodaysDrops() const {
    const engine::DateTime now = EventGameHandler::eGameHandler->timeNowUTC;
    for (PuffDropsDay& day : Save().PuffDropData) {
        if (day.Date == now.Date()) {
            // AM covers 04:00 to 15:59, and the other hours of the same date read PM, so 03:00 and
            // 16:00 share a list. The pointer leads into the save, and erasing through it uses up
            // the stored drop. Null means the date has no entry.
            return now.Hour() >= 4 && now.Hour() < 16 ? &day.AM : &day.PM;
        }
    }
    return nullptr;
}

bool EventPuff::VideoAvailable() const {
    const auto* drops = TodaysDrops();
    return drops && !drops->empty();
}

bool EventPuff::VideoReady() const {
    return offer.videoAdWatchButton.IsInteractable() ||
           PlayFabController::PFC->raroRozoZeduIsActive;
}

double EventPuff::VideoQuantity(const std::string& drop) const {
    if (drop == "workers") {
        const int factor =
            EventGameHandler::eGameHandler->Definition().GlobalVariables.LegendaryWorkersDropFactor;
        return engine::RoundHalfEven(Save().WorkersPerSecond * factor);
    }
    if (drop == "cash") {
        const double base =
            static_cast<double>(Save().PlayerLevel) *
            EventGameHandler::eGameHandler->Definition().GlobalVariables.CashPerLevel * 2;
        // At level 10 with a CashPerLevel of 500 the base is 10 * 500 * 2 = 10,000, and the draw
        // lies between that and about 11,000.
        return engine::RoundHalfEven(
            engine::RandomRange(static_cast<float>(base), static_cast<float>(base * 1.1)));
    }
    return 0;
}

double EventPuff::StoredInterval() const {
    // Three hours after the first catch of a spell, the waits start short again.
    PuffSpawns spawns = ReadSpawns();
    const engine::DateTime now = EventGameHandler::eGameHandler->timeNowUTC;
    const auto lastSet = engine::DateTime::Parse(spawns.LastSet);
    // LastSet moves only here, not on a catch. With a LastSet of 10:00, a wait begun at 13:00
    // keeps the longer SpawnTime, and one begun at 13:01 starts over from 60.
    if (!lastSet || (now - *lastSet).TotalMinutes() > resetAfterMinutes) {
        spawns = {now.ToIso(), shortestInterval};
    }
    Save().PuffSpawns = engine::ToJsonText(spawns);
    return PuffInterval(spawns.SpawnTime, Save().PlayerLevel, 1);
}

void EventPuff::Update() {
    const EventGameHandler& root = *EventGameHandler::eGameHandler;
    if (dragonActive) {
        // The dragon waits, unseen, while a window covers the event's main screen.
        const auto& windows = EventUIHandler::eUIHandler;
        const bool visible = !windows || windows->MainIsOnTop();
        dragon.SetActive(visible);
        // Pausing along with hiding keeps the flight from running out, and its end from clearing
        // the drop, while the player cannot see the dragon.
        visible ? flight.Play() : void(flight.Pause());
        return;
    }
    // The countdown rests while a server answer is pending or a drop lies uncollected, so a new
    // dragon cannot replace the carried drop in either state.
    if (asking || !root.loadingComplete || puffRewardPanel.ChildCount() > 0) {
        return;
    }
    if (!std::exchange(timerSet, true)) {
        // Time away arrives as a negative rest and shortens the new wait: -40 with an interval of
        // 60 leaves 20 seconds, and -500 leaves -440, which spawns in this same frame.
        timeTillSpawn = std::min(timeTillSpawn, 0.0) + StoredInterval();
    }
    if ((timeTillSpawn -= engine::DeltaTime()) <= 0) {
        timerSet = false;
        // However long a time away, it brings one dragon, not one for each wait that it spans.
        timeTillSpawn = 0;
        Spawn();
    }
}

void EventPuff::Spawn() {
    if (VideoAvailable() && VideoReady()) {
        // The drop is only read here and stays first in its list until DropVideoReward erases it,
        // so a dragon that gets away does not cost the day a drop.
        const std::string drop = TodaysDrops()->front();
        carried = PuffDrop{"Video", drop, VideoQuantity(drop)};
        StartFlight();
    } else {
        GetPuff();
    }
}

void EventPuff::StartFlight() {
    flight.Kill();
    // This runs when the flight ends without a click: the drop is forgotten, and the next Update
    // begins a new wait.
    flight = FlyDragon(*this, dragon, [this] {
        dragonActive = false;
        dragon.SetActive(false);
        carried.reset();
    });
    dragonActive = true;
    dragon.SetActive(true);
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
    // Set before the call and cleared by both callbacks; left set, it would stop Update from ever
    // counting again. After a failed or refused answer no dragon flies, and a fresh wait follows.
    asking = true;
    PlayFabController::PFC->CallFunction(
        this, "GetEventPuff", argument,
        [this](const platform::FunctionResult& answer) {
            asking = false;
            const auto found = engine::TryFromJson<PuffDrop>(answer.result);
            // A missing Status reads as 0 and is refused like any value other than 1.
            if (!found || answer.result.value("Status", 0) != 1) {
                return;
            }
            carried = found;
            carried->type = "Normal";
            StartFlight();
        },
        [this](const platform::BackendError&) { asking = false; });
}

void EventPuff::OnDragonClick() {
    // The flight's end callback clears the carried drop, so the flight is stopped before the click
    // makes use of it.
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
    spawns.SpawnTime = PuffIntervalAfterCatch(spawns.SpawnTime);
    save.PuffSpawns = engine::ToJsonText(spawns);
    if (carried->type == "Video" && VideoReady()) {
        offer.PresentVideoAd(carried->drop, carried->quantity);
        return;
    }
    // Without a video to watch, a video dragon leaves its drop as a normal one, and the day keeps
    // its drop.
    carried->type = "Normal";
    // The amount is worked out again at the catch, replacing the one set at spawn for workers and
    // resources; cash keeps its amount.
    carried->quantity = Worth(carried->drop, carried->quantity);
    save.PuffDrop = engine::ToJsonText(*carried);
    PresentDrop();
}

void EventPuff::DropVideoReward(bool unclaimed) {
    offer.CloseVideoAdConfirm();
    if (!carried) {
        return;
    }
    // Only a drop given now uses up an entry of the day. It is stored as "Video" so that a
    // restored tile still skips the server call on collection.
    if (!unclaimed) {
        if (auto* drops = TodaysDrops(); drops && !drops->empty()) {
            drops->erase(drops->begin());
        }
        carried->type = "Video";
        Save().PuffDrop = engine::ToJsonText(*carried);
        PlayFabController::PFC->PuffVideoEvent(Save().PlayerLevel, "EventPuffCompleted",
                                               carried->drop, 0);
    }
    PresentDrop();
}

double EventPuff::Worth(const std::string& drop, double serverQuantity) const {
    if (drop == "workers") {
        return engine::RoundHalfEven(EventGameHandler::eGameHandler->eWorkers->totalWPS *
                                     worthSeconds);
    }
    if (const EventBuilding* building = BuildingOf(drop)) {
        // 600 seconds are ten minutes: a line making 1,500 a minute gives 15,000. One making 800
        // gives 8,000, which PresentDrop raises to 10,000.
        return engine::RoundHalfEven(PerMinute(*building) * worthSeconds / 60);
    }
    return serverQuantity;
}

void EventPuff::PresentDrop() {
    // Clearing first leaves a single tile to collect. The carried drop must be set, as it is
    // dereferenced below without a check.
    puffRewardPanel.DestroyChildren();
    auto& tile = puffRewardPanel.Add<EventPuffReward>("PuffDrop");
    const EventBuilding* building = BuildingOf(carried->drop);
    tile.video = carried->type == "Video";
    // A resource drop is worth something even before its line makes much.
    if (building) {
        carried->quantity = std::max(carried->quantity, leastResourceDrop);
    }
    Save().PuffDrop = engine::ToJsonText(*carried);
    tile.Set(carried->drop, carried->quantity, tile.video ? "epic" : "common");
    if (building) {
        tile.rewardIcon.SetSprite(EventLook::ResourceIcon(building->index));
    }
    tile.SetTrait("glows", engine::Trait(true));
}

void EventPuff::OnDropClaimed(const std::string& drop, double quantity, bool video) {
    EventInventory& wallet = *EventGameHandler::eGameHandler->eInventory;
    if (drop == "cash") {
        wallet.AddCash(quantity);
    } else if (drop == "workers") {
        wallet.AddWorkers(quantity);
    } else if (const EventBuilding* building = BuildingOf(drop)) {
        wallet.AddResource(*building, quantity);
    }
    // The stored drop is cleared after the credit and before the save call at the end, so that the
    // save then holds the credit without a drop that could be collected again.
    Save().PuffDrop.reset();
    carried.reset();
    if (!video) {
        // Nothing is granted there: the answer is not read.
        PlayFabController::PFC->CallFunction(this, "GrantEventPuffRewards", nullptr);
    }
    EventGameHandler::eGameHandler->SetUserEventData("PuffCollected");
}

int EventPuffAdsButton::ReportedLevel() const {
    return Save().PlayerLevel;
}

void EventPuffAdsButton::OnCompleted() {
    PlayFabController::PFC->VideoEvent(ReportedLevel(), "EventPuff", "AdCompleted", "");
    ++Save().PuffVideosWatched;
    if (const auto& gateway = PlayFabController::PFC; gateway->PlayerSave) {
        ++gateway->PlayerSave->VideosWatched;
    }
    After(0.1, [] {
        // The delay may outlast the event scene, so the handler and its puff are looked up afresh
        // and checked instead of being captured.
        if (const auto& root = EventGameHandler::eGameHandler; root && root->ePuff) {
            root->ePuff->DropVideoReward(false);
        }
    });
}

void EventPuffAdsButton::OnShowFailed() {
    EventGameHandler::eGameHandler->ePuff->DropVideoReward(false);
}

} // namespace game
