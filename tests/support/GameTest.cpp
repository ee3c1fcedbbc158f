/*
 * Drives the game through scripted lines, turns a widget tree into text that can be compared, and
 * reads a player's goods from the server. A failing script is reported with what was on screen,
 * and the end of each test checks that the game left no faults.
 */
#include "support/GameTest.h"

#include "engine/ui/Widgets.h"

#include <fmt/format.h>

void GameTest::Play(const std::string& lines) {
    std::istringstream stream(lines);
    try {
        drive::Script(rig, hands, printed)
            .Play(stream, std::filesystem::path(VERDONA_SCENARIOS) / "test");
    } catch (const drive::Failure& failure) {
        // The screen can be described only while the game runs, so it is left out when the game
        // has stopped.
        throw drive::Failure(failure.what() +
                             (rig.IsRunning() ? "\nOn screen:\n" + drive::Look() : ""));
    }
}

void GameTest::Start() {
    // A step that takes no time: it runs the script machinery once, and the check below tells
    // whether the game got as far as playing.
    Play("wait 0s");
    if (!rig.IsPlaying()) {
        throw drive::Failure("the game did not load. On screen:\n" + drive::Look());
    }
}

// Gives one line for each node. Without `written`, texts and slider values are left out, so two
// trees that differ just in those compare as equal.
std::string DescribeWidgets(engine::Node& root, bool written) {
    std::ostringstream out;
    root.Walk([&out, written](engine::Node& node) {
        // The two flags print as digits: "10" is a node that is active itself but not shown.
        out << node.Path() << " " << node.IsActiveSelf() << node.IsShown();
        if (const auto* text = dynamic_cast<const ui::Text*>(&node); text && written) {
            out << " [" << text->GetText() << "] " << text->SpriteSheet();
        }
        if (const auto* button = dynamic_cast<const ui::Button*>(&node)) {
            out << " " << button->IsInteractable() << button->Sprite();
        }
        if (const auto* image = dynamic_cast<const ui::Image*>(&node)) {
            out << " " << image->Sprite();
        }
        if (const auto* slider = dynamic_cast<const ui::Slider*>(&node); slider && written) {
            out << " " << slider->Value();
        }
        for (const auto& [name, value] : node.Traits()) {
            out << " " << name << "="
                << std::visit([](const auto& each) { return fmt::format("{}", each); }, value);
        }
        out << "\n";
    });
    return out.str();
}

int GameTest::Balance(const std::string& currency) {
    // The player is lent to the callback alone, so the result leaves through a captured variable.
    int balance = 0;
    rig.WithPlayer([&](server::Player& player) { balance = player.Balance(currency); });
    return balance;
}

int GameTest::Owned(const std::string& itemId) {
    int count = 0;
    rig.WithPlayer([&](server::Player& player) { count = player.CountOf(itemId); });
    return count;
}

void GameTest::TearDown() {
    // Stopped first, so that faults raised while stopping are taken as well.
    rig.Kill();
    EXPECT_THAT(rig.TakeFaults(), testing::IsEmpty());
}
