#include "app/Host.h"
#include "app/view/GlyphStamps.h"
#include "app/view/PictureStore.h"
#include "app/view/RichLabel.h"
#include "app/view/TextLayout.h"
#include "engine/Log.h"
#include "platform/backend/BackendTransport.h"
#include "view/Desktop.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace std::chrono_literals;

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A sink for the log while it stands, and the one before it again once it goes.
struct HeardLog {
    explicit HeardLog(engine::LogSink sink) : before(engine::SetLogSink(std::move(sink))) {}
    ~HeardLog() { engine::SetLogSink(before); }
    HeardLog(const HeardLog&) = delete;
    HeardLog& operator=(const HeardLog&) = delete;

    engine::LogSink before;
};

// While a start draws, the device's preferences are set in memory alone; once the main screen has
// been drawn and the ready message said, they are let go, and a preference set while the start drew
// reaches the device's file.
TEST(StartReadyTest, WhatTheStartHeldBackIsLetGoOnceTheReadyMessageIsSaid) {
    bench::StartQt();
    std::atomic<bool> said = false;
    const HeardLog heard([&said](engine::LogLevel, std::string_view line) {
        if (line == app::Host::readyMessage) {
            said = true;
        }
    });
    bench::WindowedGame game;
    const std::filesystem::path file = game.folder.Path() / "device.json";
    game.device.SetPreference("startHeldBack", "set while the start drew");
    EXPECT_EQ(FileText(file).find("startHeldBack"), std::string::npos);

    ASSERT_TRUE(bench::RunUntil([&said] { return said.load(); }));
    // The file is written on a thread of its own.
    EXPECT_TRUE(bench::RunUntil(
        [&file] { return FileText(file).find("startHeldBack") != std::string::npos; }, 5s));
    EXPECT_EQ(game.device.Preference("startHeldBack"), "set while the start drew");
}

/// A backend that never answers and keeps the wake-up it was last given, as a transport with a
/// thread of its own would run it.
class KeptWakeUp final : public platform::BackendTransport {
public:
    explicit KeptWakeUp(std::function<void()>& wakeUp) : wakeUp(wakeUp) {}

    void Send(platform::BackendRequest, Handler) override {}
    void Poll() override {}
    std::size_t PendingCalls() const override { return 0; }
    void WakeWhenAnswered(std::function<void()> answered) override { wakeUp = std::move(answered); }

private:
    std::function<void()>& wakeUp;
};

// A start that fails before its window shows, as one whose backend cannot open does, has its
// first calls under way; it takes its wake-up back from the backend, whose answers would
// otherwise wake a host that is gone.
TEST(StartReadyTest, AStartThatFailsTakesItsWakeUpBackFromTheBackend) {
    bench::StartQt();
    const bench::LateGameFolder folder;
    platform::Device device{folder.Path()};
    std::function<void()> wakeUp;
    platform::BackendClient backend(std::make_unique<KeptWakeUp>(wakeUp));
    platform::Audio audio;
    bool opened = false;
    EXPECT_THROW(app::Host(backend, audio, device,
                           [&] {
                               opened = true;
                               EXPECT_TRUE(wakeUp) << "the host waits to be woken as it starts";
                               throw std::runtime_error("the backend cannot open");
                           }),
                 std::runtime_error);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(wakeUp);
    // What the start held back, which the host would let go had it stood.
    app::RichLabel::KeepStartPictures(false);
    app::WordWidths::Shared().KeepFromStart(false);
    app::KeepLettersFromStart(false);
    app::PictureStore::Shared().HoldWrites(false);
}

} // namespace
