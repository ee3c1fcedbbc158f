/*
 * Runs the flying bonus from countdown to granted drop. While no dragon flies, Update counts down;
 * at zero, tiles still lying about are collected and the server is asked for a drop, whose answer
 * starts the flight. A tap turns the drop into a tile, directly or by way of the video offer, and
 * taking the tile requests the grant. `drop` carries the choice through these steps, while the
 * save's "PuffDrop" and `grantDueKey` entries let an unfinished one be taken up after a load.
 */
#include "game/rewards/puff/EngagementReward.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/LocalName.h"
#include "game/production/Business.h"
#include "game/production/BusinessHandler.h"
#include "game/production/WorkerDisplay.h"
#include "game/progression/quests/LevelComplete.h"
#include "game/progression/quests/QuestHandler.h"
#include "game/progression/research/ResearchController.h"
#include "game/rewards/LootChest.h"
#include "game/rewards/RuntimeValue.h"
#include "game/rewards/puff/EngageReward.h"
#include "game/rewards/puff/PuffVideoOffer.h"
#include "game/shell/AudioPlayer.h"
#include "game/shell/FTUEReborn.h"
#include "platform/Device.h"
#include "platform/Localization.h"
#include "platform/Services.h"

namespace game {
namespace {

constexpr double shortestInterval = 60;
constexpr double longestInterval = 240;
constexpr double secondsPerCatch = 30;
constexpr double resetAfterMinutes = 180;
constexpr int intervalResearch = 16;

/// The flight, from below the screen to the top bar, short of which the dragon fades away. The
/// heights count down from the middle of the screen.
constexpr float flightSeconds = 14;
constexpr float flightStart = 550;
constexpr float flightEnd = -340;
constexpr float fadingShare = 0.05F;
constexpr float flightSway = 110;

/// Set from a tile's claim until the server has acknowledged its grant.
constexpr const char* grantDueKey = "PuffGrantDue";

// The stored interval, kept as text. `LastSet` is the time of the last reset, not of the last
// catch, since a catch rewrites `SpawnTime` alone.
struct PuffSpawns {
    std::string LastSet;
    std::string SpawnTime;
    ENGINE_RECORD(PuffSpawns, LastSet, SpawnTime);

    double Seconds() const { return engine::ParseDouble(SpawnTime).value_or(shortestInterval); }
};

MagnorClasses::PlayerSave& Save() {
    return *GameHandler::GH->PlayerSave;
}

void ResetSpawns() {
    WriteRuntimeValue("PuffSpawns", PuffSpawns{GameHandler::GH->timeNowUTC.ToUsText(), "60"});
}

std::string PerMinute(std::string_view building) {
    Business& line = *engine::Find<BusinessHandler>()->FindLine(building, 1);
    // A line in any other state than 2 is reported as making nothing. Otherwise 50 units at a
    // speed of 3 give 50 * (60 / 3) = 1000 a minute.
    return engine::ToText(
        line.BusinessState->State == 2 ? line.GetProduction(false) * (60 / line.GetSpeed()) : 0.0);
}

} // namespace

// Up to level 3 the stored interval is ignored in favour of 60 seconds. The cap of 240 applies
// here and not to the stored value, which can grow past it.
double PuffInterval(double storedSeconds, int playerLevel, float researchTotal) {
    const double base =
        playerLevel <= 3 ? shortestInterval : std::min(storedSeconds, longestInterval);
    // A research total of 1 changes nothing; 1.25 cuts a base of 120 by 30 to 90 seconds. From a
    // total of 2 the result is zero or less, and the dragon is due at once.
    return base - (researchTotal - 1) * base;
}

double PuffIntervalAfterCatch(double storedSeconds) {
    return storedSeconds + secondsPerCatch;
}

// The tween's step keeps a reference to `dragon`, so the button has to outlive the flight.
// `centre` is drawn once and copied, which keeps one flight on one course; with the sway it stays
// within 200 of the middle.
engine::Tween FlyDragon(engine::Component& host, ui::Button& dragon, std::function<void()> gone) {
    AudioPlayer::DragonRoar();
    const float centre = engine::RandomRange(-90.f, 90.f);
    const auto fly = [&dragon, centre](double share) {
        const auto t = static_cast<float>(share);
        dragon.SetOffset(
            {centre + flightSway * std::sin(t * 12), std::lerp(flightStart, flightEnd, t)});
        // Fully opaque until 95% of the way, then fading: at t = 0.975 the alpha is 0.025 / 0.05 =
        // 0.5.
        dragon.SetAlpha(std::min(1.F, (1 - t) / fadingShare));
        // The cosine is the slope of the sine that sways the dragon, so its sign tells which way
        // the dragon is moving.
        dragon.SetTrait("headsRight", engine::Trait(std::cos(t * 12) > 0));
    };
    return host.Animate()
        .Append(engine::ValueTo(0, 1, flightSeconds, fly, engine::Ease::Linear))
        .OnComplete(std::move(gone));
}

EngagementReward::EngagementReward()
    : Window("rewards/puff/FlyingBonus", ui::Layer::Floating),
      offer(Add<PuffVideoOffer>("PuffVideoOffer")) {
    adError.AddCloseButton([this] { CloseVideoAdError(); });
    adError.Add<ui::Text>("ErrorMsg", platform::Translate("Puff Video Error"));
    dragon.SetActive(false);
    dragon.Clicked.Subscribe(this, &EngagementReward::OnRewardClick);
    // A claim by pass skips the video but is reported as "Completed" and counted in
    // `PuffVideosWatched` all the same.
    offer.passClaimButton.Clicked.Subscribe(this, [this] { DropVideoReward(false); });
}

void EngagementReward::Start() {
    LevelComplete::OnLevelUp.Subscribe(this, &EngagementReward::ResetPuff);
    GameHandler::GH->TimeAwayPassed.Subscribe(this, &EngagementReward::FastForwardPuff);
    // What is left from an earlier session can be read only once the save has been loaded.
    GameHandler::GH->LoadingComplete.Subscribe(this, &EngagementReward::UnclaimedRewards);
}

void EngagementReward::Update() {
    if (dragonActive) {
        // Away from the main window, or during a tutorial step, the flight is paused as well as
        // hidden, so it goes on from the same point later.
        const bool visible =
            UIHandler::UIH->CurrentOpenWindow == "Main" && !FTUEReborn::FTUEStepIsOpen();
        dragon.SetActive(visible);
        // The countdown stands still during a flight and while the offer is open.
        // `loadingComplete` is tested first, before the save is read.
        visible ? flight.Play() : void(flight.Pause());
    } else if (GameHandler::GH->loadingComplete && Save().PlayerLevel >= 2 && !offer.IsEnabled()) {
        DragonSpawner();
    }
}

double EngagementReward::GetNextSpawn() const {
    const auto lastSet =
        engine::DateTime::Parse(ReadRuntimeValue<PuffSpawns>("PuffSpawns").LastSet);
    // More than 180 minutes after the last reset, or if its time can't be read, the interval that
    // catches have lengthened falls back to 60 seconds.
    if (!lastSet || (GameHandler::GH->timeNowUTC - *lastSet).TotalMinutes() > resetAfterMinutes) {
        ResetSpawns();
    }
    return PuffInterval(ReadRuntimeValue<PuffSpawns>("PuffSpawns").Seconds(), Save().PlayerLevel,
                        ResearchController::Total(intervalResearch));
}

void EngagementReward::DragonSpawner() {
    // The interval is drawn once per countdown; `dragonTimer` stays set until the countdown has
    // been used up.
    if (!std::exchange(dragonTimer, true)) {
        timeTillSpawn = GetNextSpawn();
    }
    if ((timeTillSpawn -= engine::DeltaTime()) > 0) {
        return;
    }
    // Taking a tile starts its grant and sets `granting`. The return below leaves `dragonTimer`
    // set and the time at or below zero, so this point is reached again on each update until the
    // server has answered.
    CollectExistingRewards();
    if (granting) {
        return;
    }
    // From here a new countdown follows whatever happens next, including when too few quests
    // remain, the answer is empty or the grant fails again.
    dragonTimer = false;
    // A new drop would replace the one that the server still owes.
    if (Save().RuntimeVariables.contains(grantDueKey)) {
        GrantPuffRewards();
    } else if (engine::Find<QuestHandler>()->GetQuestsThisLevelNew() > 1) {
        GetPuff();
    }
}

void EngagementReward::GetPuff() {
    PlayFabController& gateway = *PlayFabController::PFC;
    const engine::Json argument{
        {"level", Save().PlayerLevel},
        {"resourceA", PerMinute("A")},
        {"resourceB", PerMinute("B")},
        {"resourceC", PerMinute("C")},
        {"factoryUnlocked", Save().ResourceBUnlocked},
        {"bakeryUnlocked", Save().ResourceCUnlocked},
        {"wps", engine::Find<WorkerDisplay>()->totalWPS},
        {"adReady", offer.videoAdWatchButton.IsInteractable() || gateway.raroRozoZeduIsActive}};
    gateway.CallFunction(this, "GetPuff", argument, [this](const platform::FunctionResult& answer) {
        using Fields = std::map<std::string, std::string>;
        // An empty or unreadable answer starts no flight and leaves `drop` as it was.
        if (auto fields = engine::TryFromJson<Fields>(answer.result); fields && !fields->empty()) {
            drop = {(*fields)["type"], (*fields)["drop"], (*fields)["quantity"]};
            StartAnimation();
        }
    });
}

// On a level-up the interval returns to 60 seconds and a running countdown is set to the same. A
// save without "PuffSpawns" has nothing to reset, but tiles are collected either way.
void EngagementReward::ResetPuff() {
    if (Save().RuntimeVariables.contains("PuffSpawns")) {
        ResetSpawns();
        timeTillSpawn = shortestInterval;
    }
    CollectExistingRewards();
}

void EngagementReward::StartAnimation() {
    if (Save().RuntimeVariables.value_or("PuffVibrate", "") == "true") {
        platform::ThisDevice().Vibrate();
    }
    // An earlier flight may still be under way; without this, two tweens would move the same
    // button.
    flight.Kill();
    flight = FlyDragon(*this, dragon, [this] { RestartAnimation(); });
    dragonActive = true;
}

void EngagementReward::RestartAnimation() {
    flight.Kill();
    dragonActive = false;
    dragon.SetActive(false);
}

void EngagementReward::OnRewardClick() {
    MagnorClasses::PlayerSave& save = Save();
    ++save.DailyCatchPuff;
    ++save.LifetimePuffsCollected;
    // Each catch adds 30 seconds to the stored interval, so from 60 the cap of 240 is reached
    // after six. At level 3 the catches already add up, though PuffInterval still answers with 60.
    if (save.PlayerLevel >= 3) {
        auto spawns = ReadRuntimeValue<PuffSpawns>("PuffSpawns");
        spawns.SpawnTime = engine::ToText(PuffIntervalAfterCatch(spawns.Seconds()));
        WriteRuntimeValue("PuffSpawns", spawns);
    }
    // A "Video" drop turns into a normal one when no video can be watched now. PresentNormal
    // places its tile by the dragon's pose, so it runs before RestartAnimation takes the dragon
    // away.
    if (drop.type == "Video" && offer.videoAdWatchButton.IsInteractable()) {
        offer.PresentVideoAd(drop.rewardType, engine::ParseDouble(drop.quantity).value_or(0));
    } else if (drop.type == "Video" || drop.type == "Normal") {
        PresentNormal();
    }
    RestartAnimation();
    save.PuffsCollected += 1;
    ++save.TotalPuffsCaught;
}

// A stored drop gets its tile back. Without one, a grant that the server has not acknowledged is
// requested again.
void EngagementReward::UnclaimedRewards() {
    drop = ReadRuntimeValue<PuffReward>("PuffDrop");
    if (drop.type == "Normal") {
        PresentNormal();
    } else if (drop.type == "Video") {
        DropVideoReward(true);
    } else if (Save().RuntimeVariables.contains(grantDueKey)) {
        GrantPuffRewards();
    }
}

void EngagementReward::PresentNormal() {
    drop.type = "Normal";
    // Workers and resources are sized by present production, also when a stored drop is shown
    // again; other kinds keep the server's quantity.
    if (const auto amount = TenMinutesOf(drop.rewardType)) {
        drop.quantity = engine::ToText(*amount);
    }
    // Where the dragon was, but clear of the bars.
    const engine::Vec2 caught = dragon.CurrentPose().offset;
    AddTile("common", {caught.x, std::clamp(caught.y, -120.f, 240.f)});
}

void EngagementReward::DropVideoReward(bool isUnclaimed) {
    offer.CloseVideoAdConfirm();
    drop.type = "Video";
    // A drop restored after a load was reported and counted when it was first given, so it must
    // not be counted twice.
    if (!isUnclaimed) {
        PlayFabController::PFC->PuffVideoEvent(Save().PlayerLevel, "Completed", drop.rewardType,
                                               GameHandler::GH->totalTimePlayed);
        ++Save().PuffVideosWatched;
    }
    AddTile("epic", {});
}

void EngagementReward::AddTile(const std::string& rarity, engine::Vec2 place) {
    // Stored before the tile can be tapped, so that a session ending first still leaves the drop
    // to UnclaimedRewards.
    WriteRuntimeValue("PuffDrop", drop);
    auto& tile = puffRewardPanel.Add<EngageReward>("PuffDrop");
    tile.Set(drop.rewardType, engine::RoundHalfEven(engine::ParseDouble(drop.quantity).value_or(0)),
             rarity);
    tile.rewardName = LocalName(LootChest::GetRewardName(drop.rewardType));
    tile.SetTrait("glows", engine::Trait(true));
    tile.SetOffset(place);
}

void EngagementReward::CollectExistingRewards() {
    for (EngageReward* tile : puffRewardPanel.FindAll<EngageReward>()) {
        tile->onClick();
    }
}

void EngagementReward::OnDropClaimed() {
    // The save passes from "uncollected" to "grant due" before the call goes out. If the call
    // fails or the game closes, the tile does not return, but the grant is still asked for.
    Save().RuntimeVariables.erase("PuffDrop");
    Save().RuntimeVariables[grantDueKey] = "true";
    GrantPuffRewards();
}

void EngagementReward::GrantPuffRewards() {
    granting = true;
    PlayFabController::PFC->CallFunction(
        this, "GrantPuffRewards", nullptr,
        [this](const platform::FunctionResult&) {
            granting = false;
            Save().RuntimeVariables.erase(grantDueKey);
            PlayFabController::PFC->GetPlayerInventory();
        },
        [this](const platform::BackendError& error) {
            // `grantDueKey` stays set, so the next end of a countdown or the next load tries
            // again.
            granting = false;
            PlayFabController::PFC->SendErrorToDiscord(FormatFunctionError(error), "API Error");
        });
}

} // namespace game
