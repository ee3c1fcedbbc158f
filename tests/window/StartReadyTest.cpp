#include "app/Host.h"
#include "engine/Log.h"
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

} // namespace
