#pragma once

#include "tools/rig/Script.h"
#include "tools/rig/Widgets.h"

#include <gmock/gmock.h>

#include <sstream>

/// Every node at or below `root` with what a view reads of it, a line each in tree order: what a
/// part made when first shown must show as one made at the load would. Without `written`, the
/// texts and the bars' values are left out.
std::string DescribeWidgets(engine::Node& root, bool written = true);

/// The real game without a window, as a new player on a backend in memory. A test fails if the game
/// logs a fault.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const drive::RigOptions& options = {}) : rig(options) {}

    /// Plays lines of the script language (docs/scripts.md); files are included from
    /// tests/scenarios. Throws when one fails.
    void Play(const std::string& lines);
    /// Starts the game, unless it runs, and waits for the main screen.
    void Start();

    static bool IsShown(std::string_view path) { return !drive::FindShown(path).empty(); }
    static std::string TextOf(std::string_view path) {
        return drive::ShownText(drive::RequireShown(path));
    }
    /// What the server holds: "CS", "DM" or "RS".
    int Balance(const std::string& currency);
    int Owned(const std::string& itemId);

    void TearDown() override;

    drive::Rig rig;
    drive::Hands hands;
    std::ostringstream printed;
};
