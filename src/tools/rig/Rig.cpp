/*
 * Runs the game frame by frame on two manual clocks, against a service in the same process that is
 * reached directly or through a loopback HTTP server. Launch has to come before Frame, Wait or
 * Away, which use the run unchecked. Kill, and Close through it, drops the run and connects anew,
 * while the service, the device and the clocks carry on into the next Launch.
 */
#include "tools/rig/Rig.h"

#include "platform/backend/HttpTransport.h"

#include "game/core/GameHandler.h"
#include "platform/backend/HttpTransport.h"
#include "server/EmbeddedTransport.h"
#include "server/OpenBackend.h"

#include <iostream>

namespace drive {
namespace {

constexpr int pollsOnLeaving = 120;

} // namespace

Rig::Rig(const RigOptions& options) : device(options.dataFolder), seeds(options.seed) {
    device.tutorial = platform::Tutorial::Skipped;
    if (!options.dataFolder.empty()) {
        // A kept account goes on from the time at which it was left.
        const auto left = engine::DateTime::Parse(device.Preference("virtualTime").value_or(""));
        serverClock.Set(left.value_or(engine::SystemClock().UtcNow()));
        deviceClock = serverClock;
    }
    device.saveLocation = options.dataFolder.empty() ? "memory" : options.dataFolder.string();
    // The service draws the first seed and each Launch the next, so the same options and calls
    // give the same seeds.
    service = server::OpenDeviceService({.dataFolder = options.dataFolder,
                                         .durable = false,
                                         .clock = &serverClock,
                                         .seed = seeds.Next()},
                                        device);
    if (options.overHttp) {
        http = std::make_unique<server::HttpServer>(*service, "127.0.0.1", 0);
    }
    Connect();
    previousSink = engine::SetLogSink([this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Fault) {
            faults.emplace_back(message);
        }
        if (verbose) {
            std::cerr << message << '\n';
        }
    });
}

Rig::~Rig() {
    // The run ends while this sink is still set, so faults logged on its way out are kept; the
    // sink captures this and must not outlive the rig.
    run.reset();
    engine::SetLogSink(previousSink);
}

void Rig::Connect() {
    std::unique_ptr<platform::BackendTransport> transport;
    // Read before embedded is cleared and the old client, which owns that transport, is replaced:
    // 1.5 seconds carried over and 0.5 on the old transport make 2.0. The run holds a reference to
    // the client, so it has to be gone by now, as Kill sees to.
    serviceSecondsBefore = ServiceSeconds();
    embedded = nullptr;
    if (http) {
        transport = platform::OpenHttpTransport(http->Url());
    } else {
        auto own = std::make_unique<server::EmbeddedTransport>(service);
        embedded = own.get();
        transport = std::move(own);
    }
    auto made = std::make_unique<platform::FaultyTransport>(std::move(transport));
    line = made.get();
    client = std::make_unique<platform::BackendClient>(std::move(made));
}

double Rig::ServiceSeconds() const {
    return serviceSecondsBefore + (embedded ? embedded->AnsweringSeconds() : 0);
}

void Rig::Launch(const std::string& scene) {
    Close();
    run = std::make_unique<game::GameRun>(*client, audio, device, deviceClock, seeds.Next(), scene);
    Frame();
}

/// Virtual time would run ahead of a real line: the answers on their way come in first.
void Rig::AwaitAnswers() {
    if (http && line->PendingCalls() > 0) {
        client->WaitForPendingCalls(std::chrono::seconds(2));
    }
}

void Rig::Leave() {
    run->World().SetAway(true);
    // Frames of zero length let the game go on while the clocks stand still. After 120 of them it
    // leaves even with calls pending.
    for (int i = 0; i < pollsOnLeaving && client->PendingCalls() > 0; ++i) {
        AwaitAnswers();
        run->Frame(0);
    }
}

void Rig::Close() {
    if (run) {
        Leave();
        Kill();
    }
}

void Rig::Kill() {
    run.reset();
    Connect();
    device.SetPreference("virtualTime", serverClock.UtcNow().ToIso());
}

bool Rig::IsPlaying() const {
    return run && game::GameHandler::GH && game::GameHandler::GH->loadingComplete;
}

void Rig::Frame() {
    AwaitAnswers();
    PassTime(frameLength);
    run->Frame(frameLength);
    FrameEnded.Raise();
}

void Rig::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Rig::WaitUntil(const std::function<bool()>& condition, double limit) {
    // Starting half a frame in keeps rounding from adding or losing a frame: at 1/60 and a limit
    // of 1, exactly 60 frames run. The condition is checked before the time, so it gets a last
    // look after the final frame, and a limit of 0 still succeeds if it already holds.
    for (double waited = frameLength / 2; !condition(); waited += frameLength) {
        if (waited > limit) {
            return false;
        }
        Frame();
    }
    return true;
}

void Rig::PassTime(double seconds) {
    serverClock.Advance(seconds);
    deviceClock.Advance(seconds);
}

void Rig::Away(double seconds) {
    Leave();
    PassTime(seconds);
    run->World().SetAway(false);
    Frame();
}

/// Asked each time, since a link can move the device to another account.
const std::string& Rig::PlayerId() {
    playerId = service->EnsureAccount(device.Identifier());
    return playerId;
}

void Rig::ChangePlayer() {
    Close();
    device.SetPreference("deviceId", platform::Device().Identifier());
    device.tutorial = platform::Tutorial::Skipped;
    playerId.clear();
}

void Rig::SwitchDevice(const std::string& name) {
    Close();
    // The present identifier is filed under the old name first, so coming back to that name, or
    // switching to the same one, finds it again.
    devices[deviceName] = device.Identifier();
    deviceName = name;
    const auto known = devices.find(name);
    device.SetPreference("deviceId",
                         known == devices.end() ? platform::Device().Identifier() : known->second);
    device.tutorial = platform::Tutorial::Skipped;
    playerId.clear();
}

void Rig::WithPlayer(const std::function<void(server::Player&)>& work) {
    service->WithPlayer(PlayerId(), work);
}

engine::Json Rig::Stored(const std::string& key) {
    engine::Json document;
    WithPlayer([&](server::Player& player) { document = player.Read(server::Scope::Player, key); });
    return document;
}

} // namespace drive
