/*
 * Holds the session's account data and fills it from backend calls. The reads that take a Done and
 * a Failed wrap them in a Reply: a good answer goes through Finish, which stores the values and
 * then calls done, while an error goes to the Reply itself, which logs it and calls failed.
 * OnCreate installs the instance that the error reports go through, so it has to run before any
 * call. ReloadGame drops the login and title-data flags and goes back to the loading scene.
 */
#include "game/backend/PlayFabController.h"

#include "engine/World.h"
#include "game/core/GameHandler.h"
#include "platform/Attribution.h"
#include "platform/Device.h"
#include "platform/GamesServices.h"
#include "platform/Services.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* networthStatistic = "Networth All Players";
constexpr int leaderboardRows = 20;

} // namespace

std::string FormatFunctionError(const platform::BackendError& error) {
    return fmt::format("Error API: {} \nError:{}\nMessage: {}\nExtra: {}\nCode: {}", error.endpoint,
                       error.code, error.message, error.DetailsText(), error.status);
}

std::string FormatApiError(const platform::BackendError& error) {
    return fmt::format("Error API: {}\nError: {}\nMessage: {}\nExtra: {}\nCode: {}", error.endpoint,
                       error.code, error.message, error.DetailsText(), error.status);
}

// The try covers only the storing, so a JsonError thrown by the caller's own done is not taken for
// a malformed document. Nothing is rolled back: what store assigned before the throw stays. An
// unreadable document is reported and then handled as a BackendError, so the caller gets failed
// and not done.
void PlayFabController::Reply::Finish(const Done& store) const {
    try {
        store();
    } catch (const engine::JsonError& error) {
        PFC->SendErrorToDiscord(error.what(), "API Error");
        (*this)({.code = "MalformedDocument", .message = error.what()});
        return;
    }
    if (done && owner.IsAlive()) {
        done();
    }
}

void PlayFabController::Reply::operator()(const platform::BackendError& error) const {
    engine::LogError(error.Report());
    if (failed && owner.IsAlive()) {
        failed(error);
    }
}

void PlayFabController::OnCreate() {
    if (PFC) {
        // The exchange empties the old gateway's list first, so the loop runs on its own copy even
        // though that gateway is itself in the list and is destroyed here. This must come before
        // PFC is set, as the old list is out of reach afterwards.
        for (const auto& node : std::exchange(PFC->PersistObjects, {})) {
            if (node) {
                engine::Log("Destroying:" + node->NodeName());
                node->DestroyImmediate();
            }
        }
    }
    PFC = this;
    DontDestroyOnLoad(*this);
    PlayerSave = std::make_shared<MagnorClasses::PlayerSave>();
    isDebug = displayFPS = platform::ThisDevice().debug;
    altStart = platform::ThisDevice().tutorial == platform::Tutorial::Alternative;
}

void PlayFabController::DontDestroyOnLoad(engine::Node& node) {
    PersistObjects.emplace_back(node);
    node.SurviveSceneChanges();
}

void PlayFabController::ReloadGame() {
    loggedIn = titleDataIsLoaded = false;
    engine::World::Current().KillAllTweens();
    engine::World::Current().LoadScene("Loading");
}

void PlayFabController::Log(LogPriority priority, const std::string& message) const {
    // Indexed by LogPriority, so the order must match the enum: High is 2 and gives yellow. None
    // is 4, past the end, and is therefore printed without a colour.
    constexpr const char* colors[] = {"green", "cyan", "yellow", "red"};
    if (isDebug) {
        engine::Log(
            priority == LogPriority::None
                ? message
                : fmt::format("<color={}>{}</color>", colors[static_cast<int>(priority)], message));
    }
}

void PlayFabController::OnPlayerIDClick() const {
    platform::ThisDevice().CopyToClipboard(playFabID);
}

void PlayFabController::AndroidPlayfabLogin(engine::Owner owner, Done done, Failed failed) {
    const Reply reply{owner, done, failed};
    const auto loggedInAs = [this, reply](const platform::LoginResult& result) {
        reply.Finish([&] {
            playFabID = result.playerId;
            newlyCreated = result.newlyCreated;
            CreationDate = result.account.firstLogin;
            treatmentGroup = result.variants.empty() ? "" : result.variants.front();
            // Cents become dollars, 499 giving 4.99; the cast before the division keeps the
            // fraction.
            VTD = static_cast<float>(result.profile.centsSpent) / 100;
            loggedIn = true;
            platform::GamesServices::Current().Activate();
            platform::Attribution::Current().SetCustomUserId(playFabID);
        });
    };
    // The gateway owns the request while the caller's owner travels in reply, so a caller that
    // goes away loses its callbacks but does not cancel the login.
    platform::Backend().LoginWithDevice(this, platform::ThisDevice().Identifier(), true, loggedInAs,
                                        reply);
}

void PlayFabController::OnGoogleSignInClicked() {
    const auto report = [this](const platform::BackendError& error) {
        SendErrorToDiscord(FormatApiError(error), "API Error");
    };
    platform::GamesServices::Current().Authenticate(this, [this, report](const auto& authCode) {
        if (authCode) {
            platform::Backend().LinkGamesServices(this, *authCode, {}, report);
        }
    });
}

void PlayFabController::GetPlayerProfile(engine::Owner owner, Done done, Failed failed) {
    const Reply reply{owner, done, failed};
    const auto read = [this, reply](const platform::PlayerProfile& profile) {
        reply.Finish([&] { displayName = profile.displayName; });
    };
    platform::Backend().GetProfile(this, read, reply);
}

void PlayFabController::GetNetworthLeaderboardPosition(engine::Owner owner, Done done,
                                                       Failed failed) {
    const Reply reply{owner, done, failed};
    const auto read = [this, reply](const platform::LeaderboardResult& result) {
        const auto own =
            std::ranges::find(result.rows, playFabID, &platform::LeaderboardRow::playerId);
        // The position counts from 0, so 0 becomes rank 1; a player missing from the rows keeps
        // the rank known so far.
        reply.Finish(
            [&] { networthRank = own == result.rows.end() ? networthRank : own->position + 1; });
    };
    platform::Backend().GetLeaderboardAroundPlayer(this, networthStatistic, leaderboardRows, read,
                                                   reply);
}

void PlayFabController::GetPlayerNetworth(bool networthWindowOpen) {
    const auto read = [this, networthWindowOpen](const platform::StatisticsResult& result) {
        if (const auto found = result.statistics.find(networthStatistic);
            found != result.statistics.end()) {
            // The statistic is kept in thousands: 25 is raised as 25000. A player without one
            // raises no event.
            NetworthRetrieved.Raise(static_cast<double>(found->second) * 1000, networthWindowOpen);
        }
    };
    platform::Backend().GetStatistics(this, {networthStatistic}, read,
                                      [](const auto&) { engine::Log("Statistic Error."); });
}

void PlayFabController::GetServerTime(engine::Owner owner, Done done, Failed failed) {
    const Reply reply{owner, done, failed};
    const auto read = [this, reply](const platform::TimeResult& result) {
        reply.Finish([&] { timeNowUTC = result.time; });
    };
    platform::Backend().GetTime(this, read, reply);
}

void PlayFabController::SendErrorToDiscord(const std::string& errorMsg, const std::string& type) {
    const std::string report =
        fmt::format("{}\n{}\nError\nIsProduction: {}\n{}\n{}", playFabID, platform::AppVersion(),
                    isProduction ? "True" : "False", errorMsg, type);
    // Brings its own failure handler, because CallFunction's default one calls this method again,
    // and an unreachable backend would then be reported without end.
    CallFunction(
        this, "errorToDiscord", {{"msg", report}, {"type", type}}, {},
        [this](const platform::BackendError& error) { Log(LogPriority::Mid, error.Report()); });
}

void PlayFabController::OnErrorShared(const platform::BackendError& error) {
    Log(LogPriority::High, error.Report());
    if (error.code == "ServiceUnavailable" && GameHandler::GH) {
        GameHandler::GH->connectionError = true;
    }
}

} // namespace game
