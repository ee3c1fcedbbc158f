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
#include <algorithm>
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

/// The game in its window, once the main screen's settings button has its view.
class WindowLayersTest : public testing::Test {
protected:
    static void SetUpTestSuite() { bench::StartQt(); }

    void SetUp() override {
        ASSERT_TRUE(bench::RunUntil(
            [] { return game::GameHandler::GH && game::GameHandler::GH->loadingComplete; }));
        settings = &engine::Find<game::TopBar>()->settingsButton;
        ASSERT_TRUE(
            bench::RunUntil([&] { return app::Bridge::Instance().ProxyOf(settings)->Item(); }));
    }

    /// A modal dialog whose view is only a line of text at the screen's left edge, over the
    /// settings button, shown.
    static ui::Window& ShowDialog() {
        auto& dialog = engine::World::Current().Root().Add<ui::Window>(
            "PressTestDialog", "core/FrameCounter", ui::Layer::Popup);
        dialog.Add<ui::Text>("fpsText", "");
        dialog.SetEnabled(true);
        bench::RunUntil([] { return false; }, 300ms);
        return dialog;
    }

    bench::WindowedGame game;
    ui::Button* settings = nullptr;
};

// Every window of the main screen lies over the whole screen. Those that are not modal let a press
// through to what lies beneath, however many lie over it; a modal one takes the presses that its
// own view leaves, so that nothing beneath it is reached.
TEST_F(WindowLayersTest, OnlyAModalWindowTakesThePressesMeantForWhatLiesBeneath) {
    bench::RunUntil([] { return false; }, 300ms);
    ASSERT_TRUE(PressReaches(game.window, *settings));

    ui::Window& dialog = ShowDialog();
    ASSERT_TRUE(dialog.IsModal());
    EXPECT_FALSE(PressReaches(game.window, *settings));

    // Once it has gone, the press reaches the button again.
    dialog.SetActive(false);
    bench::RunUntil([] { return false; }, 300ms);
    EXPECT_TRUE(PressReaches(game.window, *settings));
}

// A button shows the pointing hand while it takes taps and the arrow while it does not, and a
// layer takes presses only while its window is modal: the bindings that choose between them read
// the theme's names of the toolkit's cursors and buttons.
TEST_F(WindowLayersTest, TheCursorAndThePressesTakenFollowTheNodes) {
    QQuickItem* button = app::Bridge::Instance().ProxyOf(settings)->Item();
    const QList<QQuickItem*> parts = button->childItems();
    const auto found = std::ranges::find_if(
        parts, [](const QQuickItem* part) { return part->inherits("QQuickMouseArea"); });
    ASSERT_NE(found, parts.end());
    QQuickItem* press = *found;
    ASSERT_TRUE(settings->IsInteractable());
    EXPECT_EQ(press->cursor().shape(), Qt::PointingHandCursor);
    settings->SetInteractable(false);
    bench::RunUntil([] { return false; }, 100ms);
    EXPECT_EQ(press->cursor().shape(), Qt::ArrowCursor);
    settings->SetInteractable(true);
    bench::RunUntil([] { return false; }, 100ms);
    EXPECT_EQ(press->cursor().shape(), Qt::PointingHandCursor);

    // The window layers of the main screen, of which only a modal window's takes every button.
    ShowDialog();
    int modal = 0;
    int open = 0;
    QList<QQuickItem*> items{game.window.contentItem()};
    for (qsizetype i = 0; i < items.size(); ++i) {
        items += items[i]->childItems();
    }
    for (QQuickItem* layer : items) {
        if (!layer->inherits("QQuickMouseArea") || !layer->property("node").isValid()) {
            continue;
        }
        const auto* node = layer->property("node").value<QObject*>();
        ASSERT_TRUE(node);
        const auto buttons = layer->property("acceptedButtons").value<Qt::MouseButtons>();
        if (node->property("modal").toBool()) {
            ++modal;
            EXPECT_EQ(buttons, Qt::AllButtons);
        } else {
            ++open;
            EXPECT_EQ(buttons, Qt::NoButton);
        }
    }
    EXPECT_GT(open, 0);
    EXPECT_GT(modal, 0);
}

} // namespace
