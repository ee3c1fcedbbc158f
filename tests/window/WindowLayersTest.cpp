#include "app/view/Bridge.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/Window.h"
#include "game/core/GameHandler.h"
#include "game/shell/TopBar.h"
#include "view/Desktop.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

/// Presses at the middle of a button's view; true if the button heard it.
bool PressReaches(QQuickWindow& window, ui::Button& button) {
    QQuickItem* item = app::Bridge::Instance().ProxyOf(&button)->Item();
    if (!item) {
        ADD_FAILURE() << "no view shows the settings button";
        return false;
    }
    const QPointF middle = item->mapRectToScene(item->boundingRect()).center();
    bool heard = false;
    const auto listening = button.Pressed.Subscribe(&button, [&heard] { heard = true; });
    QTest::mousePress(&window, Qt::LeftButton, {}, middle.toPoint());
    // Let go far from it, so that the press opens nothing that would lie over it afterwards.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, (middle + QPointF(0, 300)).toPoint());
    button.Pressed.Unsubscribe(listening);
    return heard;
}

// Every window of the main screen lies over the whole screen. Those that are not modal let a press
// through to what lies beneath, however many lie over it; a modal one takes the presses that its
// own view leaves, so that nothing beneath it is reached.
TEST(WindowLayersTest, OnlyAModalWindowTakesThePressesMeantForWhatLiesBeneath) {
    bench::StartQt();
    bench::WindowedGame game;
    ASSERT_TRUE(bench::RunUntil(
        [] { return game::GameHandler::GH && game::GameHandler::GH->loadingComplete; }));
    ui::Button& settings = engine::Find<game::TopBar>()->settingsButton;
    ASSERT_TRUE(
        bench::RunUntil([&] { return app::Bridge::Instance().ProxyOf(&settings)->Item(); }));
    bench::RunUntil([] { return false; }, 300ms);
    ASSERT_TRUE(PressReaches(game.window, settings));

    // A dialog whose view is only a line of text at the screen's left edge, over the settings
    // button.
    auto& dialog = engine::World::Current().Root().Add<ui::Window>(
        "PressTestDialog", "core/FrameCounter", ui::Layer::Popup);
    dialog.Add<ui::Text>("fpsText", "");
    ASSERT_TRUE(dialog.IsModal());
    dialog.SetEnabled(true);
    bench::RunUntil([] { return false; }, 300ms);
    EXPECT_FALSE(PressReaches(game.window, settings));

    // Once it has gone, the press reaches the button again.
    dialog.SetActive(false);
    bench::RunUntil([] { return false; }, 300ms);
    EXPECT_TRUE(PressReaches(game.window, settings));
}

} // namespace
