#pragma once

#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "game/core/GameRun.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/FaultyTransport.h"
#include "server/EmbeddedTransport.h"
#include "server/HttpServer.h"
#include "server/Service.h"

namespace drive {

/// Something a script or a test asked for did not happen.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct RigOptions {
    std::uint64_t seed = 1;
    /// Empty for a new player on a backend in memory.
    std::filesystem::path dataFolder;
    /// Every device reaches the backend over HTTP, through the server that `verdona-server` runs,
    /// here on a loopback port of its own: a shared server with all of its players.
    bool overHttp = false;
};

/// The whole game on virtual time: a device, an embedded backend, and a line between them that can
/// be made to fail. The game can be closed and started again on it any number of times.
class Rig {
public:
    explicit Rig(const RigOptions& options = {});
    ~Rig();

    // --- The program ---
    /// Begins in that scene; nothing has loaded yet.
    void Launch(const std::string& scene = "Loading");
    /// As closing the window does: the game gets to write what the loss of focus starts.
    void Close();
    /// As a crash does.
    void Kill();
    bool IsRunning() const { return run != nullptr; }
    /// Whether the main scene is up and has finished loading.
    bool IsPlaying() const;

    // --- Time ---
    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when the time is up first.
    bool WaitUntil(const std::function<bool()>& condition, double limit = 60);
    /// Minimises the window, lets the time pass on both clocks and comes back.
    void Away(double seconds);
    /// Moves both clocks without a frame.
    void PassTime(double seconds);
    double frameLength = 1.0 / 60;
    engine::Event FrameEnded;

    // --- The player's account, from the server's side ---
    const std::string& PlayerId();
    /// Closes the game and leaves the account behind: the next start makes a new one.
    void ChangePlayer();
    /// Closes the game and goes on on another device of the same backend, each name keeping its
    /// own identifier; the first device is "first".
    void SwitchDevice(const std::string& name);
    void WithPlayer(const std::function<void(server::Player&)>& work);
    /// Null when there is no such document.
    engine::Json Stored(const std::string& key);

    /// The bugs that were logged since the last call.
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }
    /// Prints the game's whole log on standard error.
    bool verbose = false;

    engine::ManualClock serverClock;
    engine::ManualClock deviceClock;
    platform::Device device;
    platform::Audio audio;
    std::shared_ptr<server::Service> service;

    /// The time that the embedded service took to answer the game on this thread, so far; none
    /// over HTTP.
    double ServiceSeconds() const;

    /// Faults set here last until the game is next closed.
    platform::FaultyTransport& Line() { return *line; }

private:
    void Leave();
    void Connect();
    void AwaitAnswers();

    std::unique_ptr<server::HttpServer> http;
    platform::FaultyTransport* line = nullptr;
    server::EmbeddedTransport* embedded = nullptr;
    /// What the embedded transports before this one took.
    double serviceSecondsBefore = 0;
    std::unique_ptr<platform::BackendClient> client;
    std::unique_ptr<game::GameRun> run;
    engine::Random seeds;
    std::string playerId;
    std::map<std::string, std::string> devices;
    std::string deviceName = "first";
    std::vector<std::string> faults;
    engine::LogSink previousSink;
};

} // namespace drive
