/*
 * Runs the clock of a research from its start to its completion. A start is stamped with server
 * time, after which ResearchingRoutine adds frame time to ResearchCounter until the research time
 * is reached. Time travel, time away and paid currency add to the same counter, so the loop of
 * that routine notices the end whichever source caused it, and EnableResearch then does the rest.
 * Backend calls answer through callbacks, and the routines poll for their result once a frame.
 */
#include "game/progression/research/VrdResearch.h"

#include "engine/Numbers.h"
#include "engine/World.h"
#include "game/backend/PlayFabController.h"
#include "game/core/GameHandler.h"
#include "game/core/GlobalVariables.h"
#include "game/core/Inventory.h"
#include "game/core/PlayerSave.h"
#include "game/production/TimeTravel.h"
#include "game/progression/research/ResearchController.h"
#include "game/shell/AudioPlayer.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int serverTimeRetries = 3;
constexpr double retryDelay = 1.5;

} // namespace

float VrdResearch::Progress() const {
    // The floor of 1 keeps a research of zero seconds from dividing by zero. The result can pass
    // 1, as time travel may carry the counter beyond the end.
    return static_cast<float>(ResearchCounter / std::max(Info.ResearchTimeInSec, 1));
}

engine::TimeSpan VrdResearch::Remaining() const {
    // The elapsed time is rounded before the subtraction: 10.4 s of 60 leaves 50 whole seconds.
    // The clamp covers a counter that has overshot.
    return engine::TimeSpan::FromSeconds(
        std::max(0.0, Info.ResearchTimeInSec - engine::RoundHalfEven(ResearchCounter)));
}

int VrdResearch::InstantPrice() const {
    // Part of a unit costs a whole one: with 60 s to the unit, 61 s left cost 2.
    return engine::ToInt(std::ceil(Remaining().TotalSeconds() /
                                   ResearchController::Settings().CurrencyToResearchTime));
}

engine::Routine VrdResearch::GetServerTime() {
    // One first try and three retries make four calls at most, with the delay before each retry.
    for (int retry = 0; retry <= serverTimeRetries; ++retry) {
        if (retry > 0) {
            co_await engine::Seconds{retryDelay};
        }
        // Three states: empty while the call is pending, then true or false. It is shared so that
        // the callbacks hold it alongside the routine.
        const auto succeeded = std::make_shared<std::optional<bool>>();
        platform::Backend().GetTime(
            this,
            [this, succeeded](const platform::TimeResult& result) {
                ServerTimeNow = result.time;
                *succeeded = true;
            },
            [succeeded](const platform::BackendError&) { *succeeded = false; });
        while (!succeeded->has_value()) {
            co_await engine::NextFrame{};
        }
        if (**succeeded) {
            co_return;
        }
        engine::LogError("Server time failed!");
    }
    engine::Log("Too many retries, stop calling");
    // Failure is not reported to the callers: they go on with the game's own clock.
    ServerTimeNow = GameHandler::GH->timeNowUTC;
}

void VrdResearch::StartResearch() {
    StartRoutine(StartResearchRoutine());
}

engine::Routine VrdResearch::StartResearchRoutine() {
    co_await GetServerTime();
    Info.Status = ResearchStatus::Researching;
    ResearchTimeStamp = ServerTimeNow;
    UpdateUI();
    AudioPlayer::MagicUpgradeFX();
    SendEvent("Research_starts_event", "Research_Starts_TimeStamp", ResearchTimeStamp.ToUsText());
    Host.SaveData();
    co_await ResearchingRoutine(false);
}

engine::Routine VrdResearch::ResearchingRoutine(bool fromSave) {
    while (!Host.IsInitialized) {
        co_await engine::NextFrame{};
    }
    auto& timeTravel = engine::Find<TimeTravel>()->OnTimeTravel;
    // Subscribed before the wait for server time, so a jump made during that wait still reaches
    // Advance.
    timeTravel.Subscribe(this, &VrdResearch::Advance);
    if (fromSave) {
        co_await GetServerTime();
        // This overwrites what Advance put in the counter during the wait, but TotalTimeAdvanced
        // still holds those seconds. A stamp 3600 s old with 600 s advanced gives 4200.
        ResearchCounter = (ServerTimeNow - ResearchTimeStamp).TotalSeconds() + TotalTimeAdvanced;
    }
    // A restored research whose time has already passed skips the loop and completes at once.
    while (ResearchCounter < Info.ResearchTimeInSec) {
        ResearchCounter += engine::DeltaTime();
        RemainingTime = static_cast<float>(Remaining().TotalSeconds());
        if (IsShown()) {
            ShowProgress();
        }
        co_await engine::NextFrame{};
    }
    ++GameHandler::GH->PlayerSave->LifetimeResearchCompleted;
    RemainingTime.reset();
    timeTravel.Unsubscribe(this);
    EnableResearch();
}

void VrdResearch::EnableResearch() {
    // Set before OnResearchComplete is raised, so its listeners already read Enabled. The event
    // routine is started rather than awaited, so completion does not wait for server time.
    Info.Status = ResearchStatus::Enabled;
    UpdateUI();
    StartRoutine(SendResearchCompletesEventRoutine());
    OnResearchComplete.Raise();
    Host.AddEnabledResearch(*this, false);
    Host.ResearchDone();
}

void VrdResearch::Advance(double seconds) {
    // Kept twice: the counter serves the running loop, while the total lets a restored research
    // add the jumps that its start stamp cannot show.
    TotalTimeAdvanced = engine::ToInt(TotalTimeAdvanced + seconds);
    ResearchCounter += seconds;
    Host.SaveData();
}

void VrdResearch::OnApplicationPause(bool paused) {
    if (paused && Info.Status == ResearchStatus::Researching) {
        OnGamePauseTimeStamp = engine::DeviceLocalNow();
    }
}

void VrdResearch::OnApplicationFocus(bool focused) {
    if (focused && OnGamePauseTimeStamp) {
        // The exchange clears the stamp, so one absence counts once. A device clock set back
        // meanwhile gives a negative span, which the clamp turns to zero.
        const auto away = engine::DeviceLocalNow() - *std::exchange(OnGamePauseTimeStamp, {});
        ResearchCounter += std::max(away.TotalSeconds(), 0.0);
    }
}

void VrdResearch::OnInstantComplete() {
    // Further requests are ignored until the routine has finished with the wallet.
    if (!std::exchange(InProgress, true)) {
        StartRoutine(OnInstantCompleteRoutine());
    }
}

engine::Routine VrdResearch::OnInstantCompleteRoutine() {
    Inventory& wallet = *engine::Find<Inventory>();
    // A wallet short of the price still buys time: 5 units against a price of 12 shorten the wait
    // by 5 units' worth.
    const int spend = std::min<int>(wallet.Research, InstantPrice());
    const auto paid = std::make_shared<std::optional<bool>>();
    wallet.inventoryRetrieved = false;
    PlayFabController::PFC->CallFunction(
        this, "SpendResearch", {{"amount", spend}},
        [paid](const platform::FunctionResult& result) { *paid = result.Succeeded(); },
        [paid](const platform::BackendError& error) {
            PlayFabController::PFC->SendErrorToDiscord(FormatApiError(error), "SpendResearch");
            *paid = false;
        });
    while (!paid->has_value()) {
        co_await engine::NextFrame{};
    }
    if (**paid) {
        // The research is not completed here; the running loop sees the raised counter on its next
        // pass.
        Advance(spend * 1.0 * ResearchController::Settings().CurrencyToResearchTime);
    }
    PlayFabController::PFC->GetPlayerInventory();
    while (!wallet.inventoryRetrieved) {
        co_await engine::NextFrame{};
    }
    InProgress = false;
}

void VrdResearch::SendEvent(const char* name, const char* stampKey,
                            const std::string& stamp) const {
    PlayFabController::PFC->SendPlayerEvent(
        name, {{"Player_Level", GlobalVariables::globalVariables()["QuestLevel"]},
               {"Research_ID", Info.ID},
               {stampKey, stamp}});
}

engine::Routine VrdResearch::SendResearchCompletesEventRoutine() {
    co_await GetServerTime();
    // There are 10,000 ticks to the millisecond, so 1,234,567 ticks past the second give 123 and
    // the text ends in ".123Z".
    const auto milliseconds = ServerTimeNow.ticks % engine::TimeSpan::ticksPerSecond / 10'000;
    SendEvent("Research_completes_event", "Research_Completes_TimeStamp",
              fmt::format("{}.{:03}Z", ServerTimeNow.ToIso().substr(0, 19), milliseconds));
}

} // namespace game
